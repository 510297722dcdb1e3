#pragma once
// A picture over its data rectangle, smoothly scaled; only the part the plot area shows is drawn.

#include "drawable.h"

#include "velograph/model/picture_list.h"

#include <QImage>

namespace velograph::view {

class PictureItem final : public Drawable {
public:
    // `image` is what the view's loader decoded for `picture`.
    PictureItem(const model::Picture& picture, const QImage& image);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;

private:
    const model::Picture& picture_;
    const QImage& image_;
};

} // namespace velograph::view
