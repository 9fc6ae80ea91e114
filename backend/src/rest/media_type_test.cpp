/*
 * Checks negotiateMediaType and MediaType::contentType with one table of Accept headers and the
 * outcome expected for each.
 */
#include "rest/media_type.h"

#include <gtest/gtest.h>

namespace rimbawan::rest {
namespace {

TEST(MediaType, Negotiation) {
  using Form = MediaType::Form;
  // When `produced` is false the remaining fields are placeholders: the loop leaves the row before
  // it compares them.
  struct Case {
    const char* accept;
    bool produced;
    Form form;
    bool single, stripNulls;
    const char* contentType;
  };
  // The `text/html, text/csv;q=0.2, application/json;q=0.5` row ranks HTML first at the default
  // quality 1, finds nothing for it, and takes JSON since 0.5 beats 0.2. In the last row the blank
  // entry is dropped, while `;;` and `;q=` parse to an empty type that matches nothing.
  for (const Case& c : {
           Case{"", true, Form::Json, false, false, "application/json; charset=utf-8"},
           Case{"*/*", true, Form::Json, false, false, "application/json; charset=utf-8"},
           Case{"application/vnd.pgrst.object+json", true, Form::Json, true, false,
                "application/vnd.pgrst.object+json; charset=utf-8"},
           Case{"application/vnd.pgrst.object+json;nulls=stripped", true, Form::Json, true, true,
                "application/vnd.pgrst.object+json; nulls=stripped; charset=utf-8"},
           Case{"application/vnd.pgrst.array+json; nulls=stripped", true, Form::Json, false, true,
                "application/vnd.pgrst.array+json; nulls=stripped; charset=utf-8"},
           Case{"Text/CSV", true, Form::Csv, false, false, "text/csv; charset=utf-8"},
           Case{"text/html, text/csv;q=0.2, application/json;q=0.5", true, Form::Json, false, false,
                "application/json; charset=utf-8"},
           Case{"application/json;q=0, text/csv", true, Form::Csv, false, false,
                "text/csv; charset=utf-8"},
           Case{"text/html", false, Form::Json, false, false, ""},
           Case{"application/json;q=0", false, Form::Json, false, false, ""},
           Case{" , ;;, ;q=", false, Form::Json, false, false, ""},
       }) {
    auto m = negotiateMediaType(c.accept);
    // A mismatch ends the whole test, later rows included; the accept text tells which row failed.
    ASSERT_EQ(m.has_value(), c.produced) << c.accept;
    if (!m) continue;
    EXPECT_EQ(m->form, c.form) << c.accept;
    EXPECT_EQ(m->single, c.single) << c.accept;
    EXPECT_EQ(m->stripNulls, c.stripNulls) << c.accept;
    EXPECT_EQ(m->contentType(), c.contentType) << c.accept;
  }
}

}  // namespace
}  // namespace rimbawan::rest
