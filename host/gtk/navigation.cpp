/*
 * Decides what happens to each address the view wants to open: load it, pass it to the system's
 * opener, download it or drop it. The link policy judges the address before a request is made, and
 * the response is judged again once its headers are known. Handlers return TRUE after settling a
 * decision, so WebKit's default handling does not run as well. This object must live as long as
 * the view can emit these signals.
 */
#include "host/gtk/navigation.h"

#include <iostream>

#include "host/core/link_policy.h"

namespace rimbawan::host::gtk {
namespace {

bool isAttachment(WebKitURIResponse* response) {
  SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response);
  if (!headers) return false;
  char* disposition = nullptr;
  // Only the disposition type is compared, without regard to case: "Attachment; filename=a.pdf"
  // counts and "inline" does not. The pointer starts as null because a missing header may leave it
  // unset, and g_free accepts null.
  bool attachment = soup_message_headers_get_content_disposition(headers, &disposition, nullptr) &&
                    disposition && g_ascii_strcasecmp(disposition, "attachment") == 0;
  g_free(disposition);
  return attachment;
}

}  // namespace

void Navigation::attach(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), this);
  g_signal_connect(view, "create", G_CALLBACK(onCreate), this);
}

void Navigation::handOff(const char* uri) {
  auto opened = open_(uri);
  // By now the navigation is already ignored, so a failed opening is only logged and the page
  // stays where it is.
  if (!opened.ok()) std::cerr << "gagal membuka " << uri << ": " << opened.error() << std::endl;
}

gboolean Navigation::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                    WebKitPolicyDecisionType type, gpointer data) {
  auto* self = static_cast<Navigation*>(data);
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
          WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      switch (decideNavigation(uri ? uri : "", self->development_)) {
        case host::Navigation::kAllow:
          webkit_policy_decision_use(decision);
          break;
        case host::Navigation::kHandOff:
          webkit_policy_decision_ignore(decision);
          self->handOff(uri);
          break;
        case host::Navigation::kDeny:
          webkit_policy_decision_ignore(decision);
          break;
      }
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION: {
      // There is one window: a link asking for a new one leaves for the system, or nothing.
      WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
          WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      // Only a plain click by the user may leave the app. A script-made request is not of the
      // link-clicked type and a middle click reports button 2, so both end with nothing opened;
      // Alt and Meta clicks do too.
      bool leftClick =
          webkit_navigation_action_get_navigation_type(action) ==
              WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
          webkit_navigation_action_get_mouse_button(action) == 1 &&
          !(webkit_navigation_action_get_modifiers(action) & (GDK_MOD1_MASK | GDK_META_MASK));
      webkit_policy_decision_ignore(decision);
      if (leftClick && uri && decideNewWindow(uri) == host::Navigation::kHandOff) {
        self->handOff(uri);
      }
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE: {
      auto* response_decision = WEBKIT_RESPONSE_POLICY_DECISION(decision);
      // Only the page itself can turn into a download. A frame or other resource is used as it is,
      // even when it has an unsupported type or is marked as an attachment.
      if (webkit_response_policy_decision_is_main_frame_main_resource(response_decision) &&
          (!webkit_response_policy_decision_is_mime_type_supported(response_decision) ||
           isAttachment(webkit_response_policy_decision_get_response(response_decision)))) {
        webkit_policy_decision_download(decision);
      } else {
        webkit_policy_decision_use(decision);
      }
      return TRUE;
    }
  }
  return FALSE;
}

// Returning null tells WebKit that no view was made, so a script's window.open gets no window.
GtkWidget* Navigation::onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) {
  return nullptr;
}

}  // namespace rimbawan::host::gtk
