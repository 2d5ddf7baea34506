// A small technique, attribute and heart-method table with the shared art, for the book views.
// Built in technique_books_fixture.cpp.
#pragma once

#include "game/tables/table_fixture.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class BookDetailShow;
class GlobalThings;

class TechniqueBooksTest : public TableFixture {
 protected:
  TechniqueBooksTest();

  /// A book detail view with its row and requirement templates.
  Handle<BookDetailShow> Detail();

  Handle<GlobalThings> art;
};

}  // namespace brevink
