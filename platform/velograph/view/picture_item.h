#pragma once
// A picture over its data rectangle, smoothly scaled; only the part the plot area shows is drawn.
// A picture that the view's loader did not decode draws nothing.

#include "drawable.h"

#include "velograph/model/picture_list.h"

class QImage;

namespace velograph::view {

class PictureItem final : public Drawable {
public:
    explicit PictureItem(const model::Picture& picture);

    void draw(QPainter& painter, const ScaleMap& x, const ScaleMap& y, QRectF area) const override;

private:
    const model::Picture& picture_;
    const QImage* image_;  // null for a picture from another loader
};

} // namespace velograph::view
