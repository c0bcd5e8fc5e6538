#pragma once
#include <QImage>
#include <QPoint>
#include <QRgb>

// How far apart two pixels are: the largest difference in their red, green or blue.
int ChannelDistance(QRgb a, QRgb b);

// How two pictures of one size differ, pixel by pixel: how many pixels, and the furthest apart.
struct PixelDifference {
    int nPixels = 0;
    int nWorst = 0;
    QPoint worstAt; // the first pixel as far apart as nWorst
};
PixelDifference DifferenceOf(const QImage& a, const QImage& b);
