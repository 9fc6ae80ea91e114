/*
 * Answers the web view's requests for the app's own scheme. registerOn() ties the scheme to a web
 * context, and WebKit then calls onRequest(), which forwards to serve(). That parses the address,
 * refuses foreign hosts, and returns either the generated configuration or a bundled asset. Each
 * path ends in one call to respond(), which finishes the request, failures included.
 */
#include "host/gtk/asset_scheme.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "host/core/client_config.h"
#include "host/core/product.h"
#include "host/core/web_address.h"
#include "host/gtk/gobject_ptr.h"

namespace rimbawan::host::gtk {
namespace {

// Keeps an unset variable (nothing) apart from one set to an empty value, and copies the text out
// of the environment.
std::optional<std::string> environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void respond(WebKitURISchemeRequest* request, int status, std::string_view type, std::string body,
             bool noCache) {
  // Copies the body, so the stream does not depend on the string, which ends with this function.
  GBytes* bytes = g_bytes_new(body.data(), body.size());
  GObjectPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  // The stream holds its own reference to the bytes, so dropping this one frees nothing early.
  g_bytes_unref(bytes);
  GObjectPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(body.size())));
  webkit_uri_scheme_response_set_status(response.get(), status, nullptr);
  std::string contentType(type);
  webkit_uri_scheme_response_set_content_type(response.get(), contentType.c_str());
  // Pages read the type through fetch() too, which sees only these headers.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", contentType.c_str());
  // Asks WebKit not to store the answer, so a changed configuration, or one that was missing
  // before, is seen on the next load.
  if (noCache) soup_message_headers_append(headers, "Cache-Control", "no-store");
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void AssetScheme::registerOn(WebKitWebContext* context) {
  // WebKit keeps this object as a raw pointer with no destroy function, so it must outlive the
  // requests the context can still make.
  webkit_web_context_register_uri_scheme(context, product::kAssetScheme, onRequest, this, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Pages of a scheme marked secure are treated like HTTPS ones; the CORS mark below lets the
  // scheme take part in cross-origin requests.
  webkit_security_manager_register_uri_scheme_as_secure(security, product::kAssetScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, product::kAssetScheme);
}

void AssetScheme::onRequest(WebKitURISchemeRequest* request, gpointer self) {
  static_cast<AssetScheme*>(self)->serve(request);
}

void AssetScheme::serve(WebKitURISchemeRequest* request) {
  auto address = parseWebAddress(webkit_uri_scheme_request_get_uri(request));
  // Another host under the same scheme gets the same 404 as an address that does not parse.
  if (!address.ok() || address.value().host != product::kAssetHost) {
    respond(request, 404, "text/plain", "tidak ditemukan", false);
    return;
  }
  const std::string& path = address.value().path;
  // Pages read it beside themselves ("./konfigurasi.json"), so the supplier portal asks for
  // "/supplier/konfigurasi.json".
  if (path.ends_with(std::string("/") + product::kConfigFileName)) {
    // Built anew for each request from the environment and data folder; a failure becomes a 404
    // carrying its reason.
    auto config = clientConfig(environment("RIMBAWAN_SUPABASE_URL"),
                               environment("RIMBAWAN_SUPABASE_ANON_KEY"), dataFolder_);
    if (config.ok()) {
      respond(request, 200, "application/json", std::move(config.value()), true);
    } else {
      respond(request, 404, "text/plain", config.error(), true);
    }
    return;
  }
  // Resolving can find no key and loading can fail; both end in the 404 below. Past that point the
  // key is certain to exist, so dereferencing it for the type is sound.
  auto key = resolveAsset(path, assets_);
  auto content = key ? assets_.load(*key) : Result<std::string>::failure("tidak ditemukan");
  if (!content.ok()) {
    respond(request, 404, "text/plain", content.error(), false);
    return;
  }
  // The type follows the resolved key rather than the path the page asked for, so it matches the
  // content sent.
  respond(request, 200, mimeType(*key), std::move(content.value()), false);
}

}  // namespace rimbawan::host::gtk
