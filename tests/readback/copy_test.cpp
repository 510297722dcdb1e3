// The control's CopyX and CopyY on Readback's curve of 20 points, through the object model as
// the program calls them: each either copies what there is and lowers the count to it, or
// raises the control's error naming the reason, leaving count and array as they were; none
// writes outside the array it is lent.

#include "readback/form1.h"

#include "program_test.h"

#include "velograph/dispatch/error.h"

#include <optional>

namespace readback_test {
namespace {

using shell::I2;
using shell::I4;

using ReadbackCopy = testsupport::ProgramTest<Form1>;

TEST_F(ReadbackCopy, CopiesWhatThereIsOrNamesTheFaultAndNeverWritesPastTheArray)
{
    Form1& f = open({.plot = testsupport::Plot::Real});
    const shell::CurveData data = f.Velograph1.CurveList().Item(I2{0}).Data();

    struct Case {
        const char* what;
        std::int32_t first, count;
        std::size_t room;                 // elements lent
        std::int32_t copied;              // the count afterwards
        std::optional<std::string> error; // the reason, after "CurveData.CopyX: "
    };
    const Case cases[] = {
        {"all", 0, 20, 21, 20, {}},
        {"count larger than what is left", 15, 10, 21, 5, {}},
        {"first at the end", 20, 3, 21, 0, {}},
        {"array too small", 2, 10, 3, 3, {}},
        {"no array", 0, 5, 0, 0, {}},
        {"first past the points", 21, 1, 21, 1, "first 21 is out of range 0..20"},
        {"negative first", -1, 1, 21, 1, "first -1 is negative"},
        {"negative count", 0, -1, 21, -1, "count -1 is negative"},
    };
    constexpr double sentinel = -7777;
    for (const Case& c : cases) {
        for (const char* member : {"CopyX", "CopyY"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + member);
            const bool isX = std::string_view(member) == "CopyX";
            std::vector<double> buffer(c.room + 4, sentinel);
            const std::span<double> lent = std::span(buffer).first(c.room);
            I4 n{c.count};
            std::optional<std::string> error;
            try {
                isX ? data.CopyX(I4{c.first}, n, lent) : data.CopyY(I4{c.first}, n, lent);
            } catch (const velograph::Error& e) {
                error = e.what();
            }
            if (c.error)
                EXPECT_EQ(error, "CurveData." + std::string(member) + ": " + *c.error);
            else
                EXPECT_EQ(error, std::nullopt);
            EXPECT_EQ(n.value, c.copied);
            for (std::int32_t i = 0; i < static_cast<std::int32_t>(buffer.size()); ++i) {
                const double point = c.first + i;  // X of point k is k
                const double y = point * point - point * 15.1;
                const double want = i < (c.error ? 0 : c.copied) ? (isX ? point : y) : sentinel;
                EXPECT_DOUBLE_EQ(buffer[static_cast<std::size_t>(i)], want) << "element " << i;
            }
        }
    }
}

} // namespace
} // namespace readback_test
