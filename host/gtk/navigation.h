/*
 * Ties a web view's navigation signals to one object that holds the development flag and the
 * opener for system addresses; GLib calls plain functions, so the callbacks are static and
 * onDecidePolicy gets its object as an untyped pointer.
 */
#pragma once

#include <webkit2/webkit2.h>

#include "host/core/external_command.h"

namespace rimbawan::host::gtk {

// Decides every navigation, new-window request and response of the main web view.
class Navigation {
 public:
  Navigation(bool development, SystemOpener open)
      : development_(development), open_(std::move(open)) {}
  // A copy would live at another address than the one a callback receives as self.
  Navigation(const Navigation&) = delete;
  Navigation& operator=(const Navigation&) = delete;

  void attach(WebKitWebView* view);

 private:
  static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self);
  static GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer);
  void handOff(const char* uri);

  bool development_;
  SystemOpener open_;
};

}  // namespace rimbawan::host::gtk
