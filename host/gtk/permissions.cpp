/*
 * Answers WebKit's permission requests at once, without asking the user: a request is allowed when
 * the view's current address passes isTrustedPage and needed() accepts its kind, and is denied
 * otherwise, also when the view has no address yet.
 */
#include "host/gtk/permissions.h"

#include "host/core/web_address.h"

namespace rimbawan::host::gtk {
namespace {

bool needed(WebKitPermissionRequest* request) {
  if (WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request)) return true;
  if (WEBKIT_IS_GEOLOCATION_PERMISSION_REQUEST(request)) return true;
  if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
    auto* media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
    // A request for camera and microphone together is refused as a whole, as is screen capture.
    return webkit_user_media_permission_is_for_video_device(media) &&
           !webkit_user_media_permission_is_for_audio_device(media) &&
           !webkit_user_media_permission_is_for_display_device(media);
  }
  return false;
}

gboolean onPermissionRequest(WebKitWebView* view, WebKitPermissionRequest* request,
                             gpointer development) {
  const char* uri = webkit_web_view_get_uri(view);
  if (uri && isTrustedPage(uri, GPOINTER_TO_INT(development)) && needed(request)) {
    webkit_permission_request_allow(request);
  } else {
    webkit_permission_request_deny(request);
  }
  // TRUE marks the request as handled, which keeps WebKit's default handling from running.
  return TRUE;
}

}  // namespace

void handlePermissionRequests(WebKitWebView* view, bool development) {
  // The flag travels inside the pointer value, so nothing needs freeing.
  g_signal_connect(view, "permission-request", G_CALLBACK(onPermissionRequest),
                   GINT_TO_POINTER(development ? 1 : 0));
}

}  // namespace rimbawan::host::gtk
