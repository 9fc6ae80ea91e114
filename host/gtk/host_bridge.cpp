/*
 * Carries calls from page scripts to the command table and events back to the page. At attach time
 * the token is written into the injected interface script, and a message is accepted only if it
 * parses against that same token. The accepted command runs with the view's current address, and
 * its result returns through the reply object, possibly after the handler has ended. Events take
 * the other direction as evaluated script, and are dropped while there is no view or its page is
 * not trusted.
 */
#include "host/gtk/host_bridge.h"

#include <boost/json/serialize.hpp>
#include <boost/json/string.hpp>
#include <memory>
#include <vector>

#include "host/core/bridge_message.h"
#include "host/core/product.h"
#include "host/core/start_script.h"
#include "host/core/web_address.h"
#include "host/gtk/gobject_ptr.h"
#include "host/gtk/platform.h"

namespace rimbawan::host::gtk {

std::string_view hostApiTemplate();  // generated from host_api.js

namespace {

constexpr const char* kHandlerName = "rimbawan";

struct ReplyUnref {
  void operator()(WebKitScriptMessageReply* r) const { webkit_script_message_reply_unref(r); }
};

void answer(WebKitScriptMessageReply* reply, JSCContext* context, const CommandResult& result) {
  std::string text = bridgeReply(result);
  GObjectPtr<JSCValue> value(jsc_value_new_string(context, text.c_str()));
  webkit_script_message_reply_return_value(reply, value.get());
}

}  // namespace

HostBridge::HostBridge(const CommandTable& commands, bool development)
    : commands_(commands), development_(development), token_(newBridgeToken()) {}

void HostBridge::attach(WebKitUserContentManager* manager, WebKitWebView* view) {
  view_ = view;
  std::vector<std::string> patterns = {assetOriginPattern()};
  if (development_) {
    // The two spellings of the local machine are different hosts to WebKit's pattern matching, so
    // each needs its own entry.
    patterns.push_back(devServerPattern("localhost"));
    patterns.push_back(devServerPattern("127.0.0.1"));
  }
  std::vector<const gchar*> allow;
  // These pointers borrow from the strings in patterns, which must not change or grow until the
  // scripts are made. WebKit reads the list up to the closing null.
  for (const auto& p : patterns) allow.push_back(p.c_str());
  allow.push_back(nullptr);

  // The interface first: the start script's link hand-off calls it.
  for (const std::string& source :
       {fillTemplate(std::string(hostApiTemplate()), "__TOKEN__", token_),
        startScript(product::kVersion, kPlatform)}) {
    // Top frame only, so an embedded frame does not receive the interface or the token inside it.
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow.data(), nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
  }
  // Connected before the handler is registered, so no message can arrive unheard. The detail after
  // "::" must equal kHandlerName, or the signal will not fire for this handler.
  g_signal_connect(manager, "script-message-with-reply-received::rimbawan", G_CALLBACK(onMessage),
                   this);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandlerName,
                                                                         nullptr);
}

gboolean HostBridge::onMessage(WebKitUserContentManager*, JSCValue* message,
                               WebKitScriptMessageReply* reply, gpointer data) {
  auto* self = static_cast<HostBridge*>(data);
  JSCContext* context = jsc_value_get_context(message);
  // A message that is not a string goes to the parser as empty text instead of being converted.
  GCharPtr text(jsc_value_is_string(message) ? jsc_value_to_string(message) : nullptr);
  auto call = parseBridgeCall(text ? text.get() : "", self->token_);
  if (!call.ok()) {
    answer(reply, context, CommandResult::failure(call.error()));
    return TRUE;
  }
  const char* uri = self->view_ ? webkit_web_view_get_uri(self->view_) : nullptr;
  // The reply may come later (background commands); keep it and its context alive until then.
  std::shared_ptr<WebKitScriptMessageReply> kept(webkit_script_message_reply_ref(reply),
                                                 ReplyUnref());
  std::shared_ptr<JSCContext> keptContext(JSC_CONTEXT(g_object_ref(context)), GObjectUnref());
  self->commands_.invoke(call.value().command, std::move(call.value().args), uri ? uri : "",
                         [kept, keptContext](const CommandResult& result) {
                           answer(kept.get(), keptContext.get(), result);
                         });
  return TRUE;
}

void HostBridge::emit(std::string_view event, const boost::json::value& payload) {
  const char* uri = view_ ? webkit_web_view_get_uri(view_) : nullptr;
  if (!uri || !isTrustedPage(uri, development_)) return;
  // The payload is serialized twice: once to JSON text, then as a string literal, so the page
  // receives text to parse. Event "x" with {"a":1} ends as ("x", "{\"a\":1}"). The guard in front
  // makes the call do nothing on a page that has no receiver yet.
  std::string script =
      "window.__RIMBAWAN_EVENT__ && window.__RIMBAWAN_EVENT__(" +
      boost::json::serialize(boost::json::string(event)) + ", " +
      boost::json::serialize(boost::json::string(boost::json::serialize(payload))) + ")";
  webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
                                      nullptr);
}

}  // namespace rimbawan::host::gtk
