/*
 * Builds layout texts of the program outside their own views and checks that the elements they
 * name can be found. A table pairs each text with its variables, and one test turns each row into
 * a LayoutDialog, whose recording controller accepts whatever operations the text names. The text
 * is then parsed a second time to list the expected names, leaving out elements that the variables
 * switch off. The variables point at objects shared by the rows, so these must outlive the table.
 */
#include "calendar/generic/timepicker/periodpicker.h"
#include "calendar/gregorian/timetype/timetype.h"
#include "calendar/num/timetype.h"
#include "canvas/data/memorydb/db.h"
#include "config/dotfile.h"
#include "drassel/layouttree.h"
#include "wxgui/dialogs/duplicateevent/view.h"
#include "wxgui/dialogs/editcategory/view.h"
#include "wxgui/dialogs/editcontainer/view.h"
#include "wxgui/dialogs/eventduration/view.h"
#include "wxgui/dialogs/eventeditor/view.h"
#include "wxgui/dialogs/eventeditortabselection/view.h"
#include "wxgui/dialogs/filenewdialog/view.h"
#include "wxgui/dialogs/importevents/view.h"
#include "wxgui/dialogs/importics/view.h"
#include "wxgui/dialogs/milestone/view.h"
#include "wxgui/dialogs/setcategory/view.h"
#include "wxgui/dialogs/setcontainer/view.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/gallery_layout.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/layout_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace chronark {
namespace {

// Every layout text the program holds, with the variables its view builds it with. A view
// that holds a layout text adds its row here; the test builds each one and finds every
// element it names.
struct LayoutRow {
    // Labels the row in failure messages; it isn't used to look anything up.
    const char* view;
    // Owns its text, because the event editor's layout is composed at run time rather than taken
    // from a constant.
    std::string layout;
    Variables variables;
};

// The shared objects are static because variables keep their addresses and the test reads them
// after this function has returned; locals would leave dangling pointers. Nothing here adds items
// to the database.
std::vector<LayoutRow> layout_rows() {
    static const Config config(ApplicationArguments("", false, {}));
    static const GregorianTimeType gregorian;
    static const NumTimeType numeric;
    static MemoryDB db;
    static const EditorFields editor_fields{&db, &config, nullptr, std::nullopt};
    // Stores the address of the time type it is given, so callers must pass one that outlives the
    // rows.
    const auto period_variables = [](const TimeType& time_type, bool with_time_box) {
        return Variables{{"time_type", Value::object<const TimeType*>(&time_type)},
                         {"config", Value::object<const Config*>(&config)},
                         {"to_label", "to"},
                         {"period_checkbox_text", "Period"},
                         {"show_time_checkbox_text", "Show time"},
                         {"with_time_box", with_time_box}};
    };
    // PeriodPicker and EventDurationDialog come twice, for Gregorian and numeric time. The two
    // period picker rows also differ in with_time_box, so the text is built with that flag true
    // and false.
    return {
        {"controls gallery", testing::GALLERY_LAYOUT, {}},
        {"period picker", PeriodPicker::LAYOUT, period_variables(gregorian, true)},
        {"number period picker", PeriodPicker::LAYOUT, period_variables(numeric, false)},
        {"FileNewDialog", FileNewDialog::LAYOUT, FileNewDialog::layout_variables()},
        {"ImportEventsDialog", ImportEventsDialog::LAYOUT, ImportEventsDialog::layout_variables()},
        {"ImportIcsDialog", ImportIcsDialog::LAYOUT, ImportIcsDialog::layout_variables()},
        {"EventDurationDialog", EventDurationDialog::LAYOUT,
         EventDurationDialog::layout_variables(gregorian, config)},
        {"numeric EventDurationDialog", EventDurationDialog::LAYOUT,
         EventDurationDialog::layout_variables(numeric, config)},
        {"DuplicateEventDialog", DuplicateEventDialog::LAYOUT,
         DuplicateEventDialog::layout_variables(gregorian.get_duplicate_functions())},
        {"EditContainerDialog", EditContainerDialog::LAYOUT,
         EditContainerDialog::layout_variables(db)},
        {"EditCategoryDialog", EditCategoryDialog::LAYOUT,
         EditCategoryDialog::layout_variables(db)},
        {"EditMilestoneDialog", EditMilestoneDialog::LAYOUT,
         EditMilestoneDialog::layout_variables(db, config)},
        {"SetCategoryDialog", SetCategoryDialog::LAYOUT,
         SetCategoryDialog::layout_variables(db)},
        {"SetContainerDialog", SetContainerDialog::LAYOUT,
         SetContainerDialog::layout_variables(db)},
        {"EditEventDialog", EditEventDialog::compose_layout("01234:"),
         EditEventDialog::layout_variables(gregorian, config, editor_fields)},
        {"EventEditorTabSelectionDialog", EventEditorTabSelectionDialog::LAYOUT,
         EventEditorTabSelectionDialog::layout_variables()},
    };
}

TEST(ProgramLayoutsTest, EveryLayoutBuildsWithEveryNamedElement) {
    setup_drassel();
    for (const auto& row : layout_rows()) {
        SCOPED_TRACE(row.view);
        // Made on the heap because Destroy deletes the dialog later.
        auto* dialog = new testing::LayoutDialog(row.layout, row.variables);
        for (const auto& name :
             testing::element_names(drassel::parse_layout(row.layout), row.variables)) {
            // A name may belong to a window or to a sizer, so either lookup counts as success.
            // EXPECT rather than ASSERT keeps the loop going, and one run reports all missing
            // names.
            EXPECT_TRUE(dialog->find<wxWindow>(name) != nullptr ||
                        dialog->find<wxSizer>(name) != nullptr)
                << name;
        }
        // Without this the dialog would stay among the top-level windows and the test program
        // would report it as left open.
        dialog->Destroy();
    }
}

}  // namespace
}  // namespace chronark
