/*
 * Works out scroll steps and the placement of a page from pixel sizes alone, with no state between
 * calls. The position from the first function can serve as the scroll offset given to the second.
 */
#include "settings/link/tools/preview_scroll.h"

#include <algorithm>

namespace tarnel {

namespace {
constexpr int kLineStep = 10;
}

int NextPreviewScrollPosition(PreviewScrollRequest request, int position, int client, int page,
                              int thumb) {
  int next = position;
  switch (request) {
    case PreviewScrollRequest::kLineBack:
      next = position - kLineStep;
      break;
    case PreviewScrollRequest::kLineForward:
      next = position + kLineStep;
      break;
    case PreviewScrollRequest::kPageBack:
      next = position - client - kLineStep;
      break;
    case PreviewScrollRequest::kPageForward:
      next = position + client + kLineStep;
      break;
    case PreviewScrollRequest::kToStart:
      next = 0;
      break;
    case PreviewScrollRequest::kToEnd:
      next = page - client - kLineStep;
      break;
    case PreviewScrollRequest::kThumb:
      next = thumb;
      break;
    // Returns ahead of the clamp, so the position comes back exactly as it was passed.
    case PreviewScrollRequest::kEndScroll:
      return position;
  }
  // A page smaller than the client would make the upper limit negative, and std::clamp needs it no
  // lower than 0.
  return std::clamp(next, 0, std::max(0, page - client));
}

PreviewPlacement PlacePreview(int pageWidth, int pageHeight, int right, int bottom, int scrollX,
                              int scrollY) {
  PreviewPlacement p;
  // right is the last pixel's index, so the client is right + 1 wide: with right 499, a page 300
  // wide lands at x = 100.
  if (pageWidth < right + 1) {
    p.x = (right - pageWidth + 1) / 2;
    p.width = pageWidth;
  } else {
    p.width = right + 1;
  }
  if (pageHeight < bottom + 1) {
    p.y = (bottom - pageHeight + 1) / 2;
    p.height = pageHeight;
  } else {
    p.height = bottom + 1;
    p.sourceY = scrollY;
  }
  // A page exactly right + 1 wide takes the else branch above yet still counts as fitting.
  p.whole = pageWidth <= right + 1 && pageHeight <= bottom + 1;
  if (p.whole) {
    // Drawn once at the top edge, centred sideways.
    p.y = 0;
    p.sourceY = 0;
    return p;
  }
  p.sourceX = scrollX;
  p.maxScrollX = std::max(0, pageWidth - right);
  p.maxScrollY = std::max(0, pageHeight - bottom);
  return p;
}

}  // namespace tarnel
