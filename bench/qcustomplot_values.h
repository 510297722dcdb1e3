#pragma once
// QCustomPlot's fastest way to new data, which its benchmarks share: keys 0, 1, 2 ... made once,
// then the values written in place into the graph's own container, nothing allocated.

#include <qcustomplot.h>

#include <cstddef>
#include <vector>

namespace velobench {

inline void setValues(QCPGraph* graph, const std::vector<double>& y)
{
    QCPGraphDataContainer& data = *graph->data();
    if (std::size_t(data.size()) != y.size()) {
        QVector<QCPGraphData> points(int(y.size()));
        for (std::size_t i = 0; i < y.size(); ++i)
            points[int(i)] = QCPGraphData(double(i), y[i]);
        data.set(points, true);
        return;
    }
    std::size_t i = 0;
    for (auto it = data.begin(); it != data.end(); ++it)
        it->value = y[i++];
}

} // namespace velobench
