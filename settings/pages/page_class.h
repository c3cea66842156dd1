#pragma once
// The class a family gives a page declaration: how its page object is made
// (page_factory.h makes them). A family's window kit lists these without
// paying for the page objects themselves.
#include "settings/core/by_difference.h"

class QWidget;

namespace tarnel {

struct PageDeclaration;
class FramePage;
class IPageHost;

struct PageClass {
  const PageDeclaration* declaration;
  FramePage* (*create)(const PageDeclaration&, IPageHost&, QWidget*);
};

constexpr const PageDeclaration* DeclarationOf(const PageClass& c) { return c.declaration; }
// A family's page classes as another family's with its changes.
using PageClassChanges = ByDifference<PageClass, &DeclarationOf>;

}  // namespace tarnel
