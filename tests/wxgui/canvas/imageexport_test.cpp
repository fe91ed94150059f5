/*
 * Exports the view of a ChronarkCanvas to PNG and SVG files and checks what is on disk afterwards:
 * the decoded size, well-formed markup and the number of entries in the target and temporary
 * folders. Leftovers are found by counting, so each test works in a folder of its own. Failing
 * painters and failing file operations go through an ImageExporter made by the test, and must
 * leave the content that was there before.
 */
#include "wxgui/canvas/imageexport.h"

#include "canvas/data/exceptions.h"
#include "canvas/data/memorydb/db.h"
#include "dataimport/tutorial.h"
#include "general/errors.h"
#include "support/failing_file_ops.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "wxgui/canvas/chronarkcanvas.h"
#include "wxgui/support/gui_test.h"

#include <expat.h>
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace chronark {
namespace {

using namespace chronark::testing;
namespace fs = std::filesystem;

// The last argument tells the parser that no more text follows, so an unclosed element or an empty
// text counts as an error too.
bool well_formed_xml(const std::string& text) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    const bool parsed =
        XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed;
}

// Reads in binary mode, so the bytes come unchanged. A file that cannot be opened gives an empty
// string, which well_formed_xml() refuses.
std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary folder of the process points into a folder of the test, so that what the
// export leaves there can be counted.
class ScopedTemporaryFolder {
  public:
    explicit ScopedTemporaryFolder(const fs::path& folder) {
        // The old value is copied, because setenv() may invalidate the pointer that getenv()
        // returned.
        if (const char* old = std::getenv("TMPDIR")) {
            previous_ = old;
        }
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~ScopedTemporaryFolder() {
        // A variable that was not set is removed again, which is not the same as setting it to an
        // empty text.
        if (previous_) {
            setenv("TMPDIR", previous_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    // A copy would put the old value back a second time, perhaps while another folder is in force.
    ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
    ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

  private:
    std::optional<std::string> previous_;
};

class ImageExportWidgetTest : public ::testing::Test {
  protected:
    ImageExportWidgetTest()
        : frame(new wxFrame(nullptr, wxID_ANY, "export", wxDefaultPosition, wxSize(900, 600))),
          canvas(new ChronarkCanvas(frame)) {
        frame->Show();
        pump_events();
        canvas->SetChronark(tutorial.get());
        pump_events();
    }
    // The body runs before the members are destroyed, so the canvas is gone before its document
    // is.
    ~ImageExportWidgetTest() override {
        frame->Destroy();
        pump_events();
    }

    // Counts the direct entries only; a folder counts as one, whatever it holds.
    static std::size_t entries(const fs::path& in) {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(in), fs::directory_iterator()));
    }

    std::unique_ptr<MemoryDB> tutorial = create_in_memory_gregorian_tutorial_db();
    wxFrame* frame;
    ChronarkCanvas* canvas;
    TempDir folder;
};

TEST_F(ImageExportWidgetTest, APngOfTheShownViewDecodesToTheAskedSize) {
    // The export has a height other than that of the window, and drawing it must not move the
    // divider of the canvas.
    const double divider = canvas->GetDividerPosition();
    const auto path = folder / "view.png";
    canvas->SaveAsImage(path, 700, 400, "png");
    wxImage image;
    ASSERT_TRUE(image.LoadFile(wxString(path.string()), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetWidth(), 700);
    EXPECT_EQ(image.GetHeight(), 400);
    EXPECT_EQ(canvas->GetDividerPosition(), divider);
    // This count has to come before the second export, which adds a file to the same folder.
    EXPECT_EQ(entries(folder.path()), 1u) << "no temporary or backup file beside it";
    save_png(wxBitmap(image), "canvas_export_png");

    const auto measured = folder / "measured.png";
    // Without a height the export measures the picture for the given width and chooses one itself,
    // so only a lower bound of 60 is checked.
    canvas->SaveAsImage(measured, 900, std::nullopt, "png");
    ASSERT_TRUE(image.LoadFile(wxString(measured.string()), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetWidth(), 900);
    EXPECT_GE(image.GetHeight(), 60);
    save_png(wxBitmap(image), "canvas_export_measured_png");
}

TEST_F(ImageExportWidgetTest, AnSvgIsWellFormedAndLeavesNoMeasuringFolder) {
    TempDir temporary;
    // Declared after the folder and so destroyed before it: the variable is back to its old value
    // when the folder is removed.
    const ScopedTemporaryFolder scoped(temporary.path());
    const auto path = folder / "view.svg";
    canvas->SaveAsImage(path, 800, std::nullopt, "svg");
    const std::string svg = read_all(path);
    EXPECT_TRUE(well_formed_xml(svg));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_EQ(entries(temporary.path()), 0u);

    canvas->SaveAsImage(path, 800, 300, "svg");
    EXPECT_TRUE(well_formed_xml(read_all(path)));
    EXPECT_EQ(entries(temporary.path()), 0u);

    // Here the exporter is used without the canvas, with a painter that throws at once. Both
    // measuring and painting must pass the exception on and still clear up.
    const auto exporter = canvas_image::ImageExporter::create(path, "svg");
    const auto failing = [](DrawingSurface&) { throw std::runtime_error("paint failed"); };
    EXPECT_THROW(exporter->measure_dc({800, 100}, failing), std::runtime_error);
    EXPECT_THROW(exporter->paint_dc({800, 300}, failing), std::runtime_error);
    EXPECT_EQ(entries(temporary.path()), 0u) << "a failing paint leaves no folder either";
    EXPECT_TRUE(well_formed_xml(read_all(path))) << "and the last export stays";
}

TEST_F(ImageExportWidgetTest, AnUnknownTypeIsRefusedAndTheCanvasRepainted) {
    int redrawn = 0;
    // Bound after the fixture has pumped its events, so the one redraw counted belongs to the
    // refused export.
    canvas->Bind(EVT_CHRONARK_REDRAWN, [&](ChronarkRedrawnEvent&) { ++redrawn; });
    try {
        canvas->SaveAsImage(folder / "view.gif", 100, 100, "gif");
        ADD_FAILURE() << "no gif writer";
    } catch (const ValueError& error) {
        EXPECT_STREQ(error.what(), "Unknown image type gif");
    }
    pump_events();
    EXPECT_EQ(redrawn, 1);
    EXPECT_FALSE(fs::exists(folder / "view.gif"));
}

TEST_F(ImageExportWidgetTest, AnUnwritableTargetIsAClearErrorAndKeepsWhatWasThere) {
    const auto existing = folder / "kept.png";
    // The content need not be a picture, as only its bytes are compared later.
    write_file(existing, "old picture");
    const auto subfolder = folder / "pictures";
    fs::create_directory(subfolder);
    write_file(subfolder / "inside.txt", "x");
    FailingFileOps read_only;
    read_only.fail(FailingFileOps::Call::create_exclusive, std::errc::read_only_file_system);

    struct Case {
        const char* name;
        fs::path path;
        std::string type;
        FileOps* ops;
    };
    const Case cases[] = {
        {"png into a folder that cannot be written", existing, "png", &read_only},
        {"svg into a folder that cannot be written", existing, "svg", &read_only},
        {"a path that is a folder", subfolder, "png", &system_file_ops()},
        {"a folder that does not exist", folder / "missing" / "view.png", "png",
         &system_file_ops()},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The failing operations are reset and armed again for each row, so that no row depends on
        // what an earlier one used up. The rows hold a pointer to this object, which stays valid
        // through the assignment.
        read_only = FailingFileOps();
        read_only.fail(FailingFileOps::Call::create_exclusive, std::errc::read_only_file_system);
        const auto exporter = canvas_image::ImageExporter::create(row.path, row.type, *row.ops);
        try {
            canvas->controller().save_as_image(*exporter, 300, 200);
            ADD_FAILURE() << "the export must fail";
        } catch (const ChronarkIOError& error) {
            // The message has to name the target, or the user could not tell which file failed.
            EXPECT_NE(std::string(error.what()).find(row.path.filename().string()),
                      std::string::npos)
                << error.what();
        }
        EXPECT_EQ(read_file(existing), "old picture");
        EXPECT_EQ(read_file(subfolder / "inside.txt"), "x");
        // The two entries are kept.png and the subfolder; a temporary file left behind would be a
        // third.
        EXPECT_EQ(entries(folder.path()), 2u);
    }

    const auto png = canvas_image::ImageExporter::create(existing, "png");
    // An error of the painter comes through with its own type and is not turned into a
    // ChronarkIOError.
    EXPECT_THROW(png->paint_dc({300, 200}, [](DrawingSurface&) { throw ValueError("no font"); }),
                 ValueError);
    EXPECT_EQ(read_file(existing), "old picture") << "a failing paint writes nothing";
}

}  // namespace
}  // namespace chronark
