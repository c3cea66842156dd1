#pragma once
// The class a family gives a page declaration: how its page object is made
// (page_factory.h makes them). A family's window kit lists these without
// paying for the page objects themselves.
class QWidget;

namespace tarnel {

struct PageDeclaration;
class FramePage;
class IPageHost;

struct PageClass {
  const PageDeclaration* declaration;
  FramePage* (*create)(const PageDeclaration&, IPageHost&, QWidget*);
};

}  // namespace tarnel
