#pragma once

#include <QByteArray>
#include <QString>

namespace Artwork {

// Whether the sizes a PNG or GIF file claims (a PNG's header; a GIF's screen
// and every frame) are small enough to give to a decoder: more than 4096
// pixels on a side is refused, with the reason, before anything is decoded.
// Other data, and files too short to claim anything, are left to the decoder.
bool claimedSizeAllowed(const QByteArray &data, QString *error);

} // namespace Artwork
