#pragma once

#include <webkit2/webkit2.h>

namespace rimbawan::host::gtk {

// Grants what the app uses — notifications, location and the camera — to the app's own pages;
// refuses everything else and every other page.
void handlePermissionRequests(WebKitWebView* view, bool development);

}  // namespace rimbawan::host::gtk
