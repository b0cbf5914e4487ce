#pragma once
// A window's picture on the printer: across the page's width, in its own proportions.

class QImage;
class QPrinter;

namespace simapp {

// False when there was nothing to print or the printer could not be started.
bool BildDrucken(QPrinter& drucker, const QImage& bild);

} // namespace simapp
