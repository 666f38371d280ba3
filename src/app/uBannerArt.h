#pragma once

#include <QPixmap>

// The maker's pictures of the banner, drawn at start-up: the logo and the QR code
// picture (a decorative pattern; it encodes nothing).
QPixmap DrawMakerLogo();
QPixmap DrawQrCodePicture();
