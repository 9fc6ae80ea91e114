/*
 * Hands addresses and files over to the desktop. Addresses go through GIO's default handler, and
 * the caller gets the error text back. A file is shown by asking the file manager over the session
 * bus; without a bus connection, or when that call fails, its parent folder is opened instead.
 */
#include "host/gtk/system_handler.h"

#include <gio/gio.h>

#include <string>

#include "host/gtk/gobject_ptr.h"

namespace rimbawan::host::gtk {

Result<Done> openWithDefaultHandler(std::string_view url) {
  GError* raw = nullptr;
  std::string address(url);
  if (!g_app_info_launch_default_for_uri(address.c_str(), nullptr, &raw)) {
    GErrorPtr error(raw);
    // The fixed text covers a failure that left no error object behind.
    return Result<Done>::failure(error ? error->message : "tidak dapat dibuka");
  }
  return Result<Done>::success({});
}

namespace {

void openFolder(const std::filesystem::path& file) {
  GCharPtr uri(g_filename_to_uri(file.parent_path().c_str(), nullptr, nullptr));
  if (uri) g_app_info_launch_default_for_uri_async(uri.get(), nullptr, nullptr, nullptr, nullptr);
}

}  // namespace

void showInFileManager(const std::filesystem::path& file) {
  GCharPtr uri(g_filename_to_uri(file.c_str(), nullptr, nullptr));
  if (!uri) return;
  GApplication* app = g_application_get_default();
  GDBusConnection* bus = app ? g_application_get_dbus_connection(app) : nullptr;
  if (!bus) {
    openFolder(file);
    return;
  }
  // The reply arrives after this function has returned, so the path is copied to the heap;
  // release() below passes it to the callback, which takes ownership again and frees it on both
  // outcomes.
  auto fallback = std::make_unique<std::filesystem::path>(file);
  GVariantBuilder items;
  g_variant_builder_init(&items, G_VARIANT_TYPE("as"));
  g_variant_builder_add(&items, "s", uri.get());
  // No answer within 5000 ms counts as an error and leads to openFolder as well.
  g_dbus_connection_call(
      bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
      "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(ass)", &items, ""), nullptr,
      G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<std::filesystem::path> file(static_cast<std::filesystem::path*>(data));
        GError* raw = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &raw);
        GErrorPtr error(raw);
        if (reply) {
          g_variant_unref(reply);
        } else {
          openFolder(*file);
        }
      },
      fallback.release());
}

}  // namespace rimbawan::host::gtk
