/*
 * Deleters that let `std::unique_ptr` free GLib objects, errors and memory on scope exit.
 */
#pragma once

#include <glib-object.h>

#include <memory>

namespace rimbawan::host::gtk {

struct GObjectUnref {
  // Drops one reference, so a borrowed pointer needs `g_object_ref` before wrapping.
  void operator()(gpointer object) const { g_object_unref(object); }
};

// Owns one reference to a GObject.
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
  // `unique_ptr` skips this for null, which `g_error_free` does not accept.
  void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

struct GFree {
  void operator()(gpointer p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<gchar, GFree>;

}  // namespace rimbawan::host::gtk
