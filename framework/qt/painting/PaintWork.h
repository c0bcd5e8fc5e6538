#pragma once

namespace framework {

// What a view's surface has drawn, counted since it was made: a repaint that slows down
// shows here as work it did not do before.
struct PaintWork {
    int nFills = 0;
    int nEdges = 0;
    int nLabelsAsText = 0;
    int nPicturesMade = 0;
    int nPicturesDrawn = 0;

    PaintWork Since(const PaintWork& before) const {
        return {nFills - before.nFills, nEdges - before.nEdges,
                nLabelsAsText - before.nLabelsAsText, nPicturesMade - before.nPicturesMade,
                nPicturesDrawn - before.nPicturesDrawn};
    }
    bool operator==(const PaintWork&) const = default;
};

} // namespace framework
