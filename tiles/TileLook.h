#pragma once

#include <QImage>

// The unselected, see-through look of a picture: every pixel of exactly the colour of its
// bottom-left pixel becomes fully transparent, all others stay as they are. For a tile that
// colour is the white around the bubble, so only the bubble and its icon remain.
QImage SeeThroughLook(const QImage &picture);
