#pragma once
// Where the preview window places its page and how its scroll bars step:
// plain arithmetic on pixels, kept apart from the window so it can be tested.

namespace tarnel {

enum class PreviewScrollRequest {
  kLineBack,
  kLineForward,
  kPageBack,
  kPageForward,
  kToStart,
  kToEnd,
  kThumb,
  kEndScroll
};

// One bar: client size `client` (the client rectangle's right or bottom
// edge), page size `page` (bitmap width or height), current position.
// Returns the new position, limited to 0..page - client; `kEndScroll` keeps it.
int NextPreviewScrollPosition(PreviewScrollRequest request, int position, int client, int page,
                              int thumb);

// The part of the page painted into the client rectangle whose right and
// bottom edges are `right` and `bottom`.
struct PreviewPlacement {
  int x = 0;  // where the page lands in the window
  int y = 0;
  int sourceX = 0;  // where it is read from in the page
  int sourceY = 0;
  int width = 0;  // size copied
  int height = 0;
  bool whole = false;  // the page fits both ways: no scrolling
  int maxScrollX = 0;  // scroll ranges 0..max
  int maxScrollY = 0;
};

PreviewPlacement PlacePreview(int pageWidth, int pageHeight, int right, int bottom, int scrollX,
                              int scrollY);

}  // namespace tarnel
