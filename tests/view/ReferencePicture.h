#pragma once
#include <QImage>
#include <gtest/gtest.h>
#include <string>

// Compares a picture with the reference of that name under tests/view/reference, made once
// by the program and looked at by eye. Antialiasing may move a channel by up to `nTolerance`
// on a few pixels; a spoke, a glyph or a font size more or less moves many more.
// With MORLISK_WRITE_REFERENCES set the picture becomes the reference instead, and the
// check fails so that no run passes without comparing.
// On a mismatch the picture is written next to the test binary as <name>.actual.png.
::testing::AssertionResult LooksLikeReference(const QImage& picture, const std::string& name,
                                              int nTolerance = 24, int nStrayPixels = 8);
