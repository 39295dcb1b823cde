#pragma once

// The application's style, with the pictures of Qt's overflow buttons (the
// menu bar's and the tool bars' ») read only when one is first drawn.
//
// Qt's menu bar asks its style for that arrow as the bar is made, and reading
// the picture starts Qt's image readers and every image format plugin with
// them: four million instructions and half a megabyte on the first window's
// path, for a button that shows only when the bar runs out of room. Everything
// else is the style's own, so nothing looks different.

class QStyle;

namespace orvanta {

// Makes the application's style such a style, of the kind it was.
void DeferOverflowPictures();

// A new style of the application's kind, the pictures deferred, for a widget
// that wants a style of its own on top of it.
QStyle* NewApplicationStyle();

}  // namespace orvanta
