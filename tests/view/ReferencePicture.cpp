/*
 * Holds a picture against a stored PNG and tolerates a few slightly different pixels, or stores
 * the picture as the new PNG when the environment asks for it.
 */
#include "tests/view/ReferencePicture.h"
#include "tests/view/PixelDifference.h"
#include <QDir>
#include <QString>
#include <algorithm>

namespace {

QString ReferencePath(const std::string& name) {
    return QDir(QStringLiteral(MORLISK_REFERENCE_DIR))
        .filePath(QString::fromStdString(name) + QStringLiteral(".png"));
}

} // namespace

::testing::AssertionResult LooksLikeReference(const QImage& picture, const std::string& name,
                                              int nTolerance, int nStrayPixels) {
    // Both pictures are brought to this one format, so a difference in stored format or alpha does
    // not count as a difference in colour.
    const QImage actual = picture.convertToFormat(QImage::Format_RGB32);
    if (!qEnvironmentVariableIsEmpty("MORLISK_WRITE_REFERENCES")) {
        // Grey where the picture has no colour keeps the file small.
        const bool bGrey = actual.allGray();
        actual.convertToFormat(bGrey ? QImage::Format_Grayscale8 : QImage::Format_RGB888)
            .save(ReferencePath(name));
        return ::testing::AssertionFailure() << "wrote " << ReferencePath(name).toStdString();
    }
    QImage reference(ReferencePath(name));
    // A missing file and one that cannot be decoded both give a null image.
    if (reference.isNull())
        return ::testing::AssertionFailure()
               << "no reference " << ReferencePath(name).toStdString();
    reference = reference.convertToFormat(QImage::Format_RGB32);
    // The loops below read both images at the same coordinates, so unequal sizes must end here.
    if (reference.size() != actual.size())
        return ::testing::AssertionFailure() << name << ": size differs";

    int nOff = 0, nWorst = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const int nDistance = ChannelDistance(actual.pixel(x, y), reference.pixel(x, y));
            nWorst = std::max(nWorst, nDistance);
            // With the defaults a distance of 24 is tolerated and 25 counts; 8 such pixels pass
            // and 9 fail.
            nOff += nDistance > nTolerance;
        }
    if (nOff <= nStrayPixels)
        return ::testing::AssertionSuccess();
    actual.save(QString::fromStdString(name) + QStringLiteral(".actual.png"));
    return ::testing::AssertionFailure()
           << name << ": " << nOff << " pixels differ by more than " << nTolerance << " (worst "
           << nWorst << "); the picture is in " << name << ".actual.png";
}
