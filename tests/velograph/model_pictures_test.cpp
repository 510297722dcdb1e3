// The picture list: where files are looked for, and which pictures are refused.

#include "model_fixtures.h"

#include "desktop/program_paths.h"
#include "velograph/model/model_error.h"
#include "velograph/model/picture_list.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velograph::model {
namespace {

// A loader that reports what it is told and remembers what it was asked to decode.
class ScriptedLoader : public ImageLoader {
public:
    ImageResult probe(const std::string& path) override
    {
        probed = path;
        return {nullptr, size, probeError};
    }
    ImageResult load(const std::string& path) override
    {
        decoded = path;
        return {std::make_shared<DecodedPicture>(), size, {}};
    }

    ImageSize size{10, 10};
    std::string probeError;
    std::string probed;
    std::string decoded;
};

std::string programFolder()
{
    return desktop::programFolder().string();
}

std::string errorOf(PictureList& list, const std::string& file)
{
    try {
        list.add("p", file, 0, 0, 1, 1);
    } catch (const ModelError& e) {
        return e.what();
    }
    return {};
}

TEST(Pictures, RelativePathsResolveAgainstTheProgramsFolderWithBackslashesAsSeparators)
{
    const std::string folder = programFolder();
    const std::filesystem::path parent = std::filesystem::path(folder).parent_path().parent_path();
    EXPECT_EQ(PictureList::resolve("..\\..\\europe.png"), (parent / "europe.png").string());
    EXPECT_EQ(PictureList::resolve("maps/a.png"), folder + "/maps/a.png");
    EXPECT_EQ(PictureList::resolve("/srv/x\\y.png"), "/srv/x/y.png");
}

TEST(Pictures, RefusesTooManyPixelsBeforeDecoding)
{
    auto loader = std::make_shared<ScriptedLoader>();
    PictureList list(test::changes());
    list.setLoader(loader);
    loader->size = {8001, 8000};
    const std::string error = errorOf(list, "/data/huge.png");
    EXPECT_EQ(error, "picture /data/huge.png has 8001x8000 pixels, more than the 64000000 the control accepts");
    EXPECT_TRUE(loader->decoded.empty());
    EXPECT_EQ(list.count(), 0u);

    loader->size = {8000, 8000};
    EXPECT_EQ(errorOf(list, "/data/big.png"), "");
    EXPECT_EQ(loader->decoded, "/data/big.png");
    EXPECT_EQ(list.count(), 1u);
}

TEST(Pictures, AnUnreadableFileIsAnErrorNamingTheFileAsResolved)
{
    auto loader = std::make_shared<ScriptedLoader>();
    loader->probeError = "is not a picture";
    PictureList list(test::changes());
    list.setLoader(loader);
    EXPECT_EQ(errorOf(list, "..\\notes.txt"),
        "picture " + (std::filesystem::path(programFolder()).parent_path() / "notes.txt").string() + " is not a picture");
}

TEST(Pictures, KeepsPlaceAndScale)
{
    auto loader = std::make_shared<ScriptedLoader>();
    loader->size = {300, 200};
    PictureList list(test::changes());
    list.setLoader(loader);
    list.add("map", "/m.png", -10, 5, 3, 2);
    EXPECT_EQ(list.xExtent().min, -10);
    EXPECT_EQ(list.xExtent().max, 90);
    EXPECT_EQ(list.yExtent().max, 105);
    EXPECT_THROW(list.add("map", "/m.png", 0, 0, 0, 1), ModelError);
}

} // namespace
} // namespace velograph::model
