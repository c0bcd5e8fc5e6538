#pragma once
// A drawing surface without a display, for tests of what the game draws call by call.
#include "framework/drawing/DrawingSurface.h"
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One call a device context made on its surface, with the font and settings in force.
struct Drawn {
    Drawn(std::string strWhat, CRect rc) : what(std::move(strWhat)), rect(rc) {}

    std::string what; // "fill", "edge", "text" or "text-out"
    CRect rect;
    COLORREF crColor = 0;
    UINT nEdge = 0, nFlags = 0;
    std::string text;
    LOGFONT font;
    bool bTransparent = false;
    COLORREF crText = 0;
};

// A drawing surface that only writes down what it is asked to draw.
class RecordingSurface : public framework::DrawingSurface {
public:
    void FillSolidRect(const CRect& rect, COLORREF crColor) override {
        Drawn d{"fill", rect};
        d.crColor = crColor;
        m_drawn.push_back(d);
    }
    void DrawEdge(const CRect& rect, UINT nEdge, UINT nFlags) override {
        Drawn d{"edge", rect};
        d.nEdge = nEdge;
        d.nFlags = nFlags;
        m_drawn.push_back(d);
    }
    void DrawText(std::string_view text, const CRect& rect, UINT nFormat,
                  const framework::TextStyle& style) override {
        Drawn d{"text", rect};
        d.nFlags = nFormat;
        Keep(d, text, style);
    }
    void TextOut(int x, int y, std::string_view text, const framework::TextStyle& style) override {
        Drawn d{"text-out", CRect(x, y, x, y)};
        Keep(d, text, style);
    }

    std::vector<Drawn> m_drawn;

private:
    void Keep(Drawn& d, std::string_view text, const framework::TextStyle& style) {
        d.text = std::string(text);
        d.font = style.font;
        d.bTransparent = style.bTransparent;
        d.crText = style.crText;
        m_drawn.push_back(d);
    }
};
