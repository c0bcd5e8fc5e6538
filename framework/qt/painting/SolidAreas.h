#pragma once
#include <QRect>
#include <QRgb>
#include <optional>
#include <span>
#include <vector>

namespace framework {

// Rectangles of a client area known to hold one colour with nothing drawn over them, kept by
// plain arithmetic on what was drawn where: a label's picture stands for its text only on the
// colour it was cut from. Every drawing tells what it touched; a drawing that did not would
// leave a rectangle here that no longer holds its colour.
class SolidAreas {
public:
    void Filled(const QRect& rect, QRgb rgb);
    // Each rectangle holding part of one touched keeps the largest part left untouched.
    void Touched(std::span<const QRect> touched);
    void Touched(const QRect& touched) { Touched(std::span(&touched, 1)); }
    struct Solid {
        QRect rect;
        QRgb rgb;
    };
    // The one rectangle that holds all of the given one, if any does.
    std::optional<Solid> Holding(const QRect& rect) const;
    std::optional<QRgb> ColourHolding(const QRect& rect) const {
        const std::optional<Solid> solid = Holding(rect);
        return solid ? std::optional(solid->rgb) : std::nullopt;
    }

private:
    static QRect LargestUntouched(const QRect& solid, const QRect& touched);

    std::vector<Solid> m_solids; // never overlapping
};

} // namespace framework
