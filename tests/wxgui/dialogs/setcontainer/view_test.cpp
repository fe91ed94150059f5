/*
 * Puts events into a container through its dialog and checks the kinds and containers found in the
 * file afterwards. An event that goes in becomes a subevent, while selected containers and
 * milestones are left out and counted in a message. A container can also be created from within
 * the dialog, and it is then stored as a step of its own before the events move. The undo checks
 * depend on that order.
 */
#include "wxgui/dialogs/setcontainer/view.h"

#include "canvas/data/container.h"
#include "canvas/data/memorydb/db.h"
#include "canvas/data/milestone.h"
#include "canvas/drawing/viewproperties.h"
#include "db/utils.h"
#include "support/gregorian_dates.h"
#include "support/stored_items.h"
#include "wxgui/components/containerchoice.h"
#include "wxgui/dialogs/editcontainer/view.h"
#include "wxgui/frames/mainframe/mainframe.h"
#include "wxgui/setup/setupdrassel.h"
#include "wxgui/support/document_frame.h"
#include "wxgui/support/gui_test.h"
#include "wxgui/support/message_box.h"
#include "wxgui/support/user_input.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <map>
#include <string>

namespace chronark {
namespace {

using testing::AnswerModal;
using testing::ExpectMessageBox;
using testing::gregorian;
using testing::SeenMessageBox;

class SetContainerDialogTest : public ::testing::Test {
  protected:
    SetContainerDialogTest() { setup_drassel(); }

    // Each item's kind and container on disk, by text.
    std::map<std::string, std::string> items_on_disk() const {
        std::map<std::string, std::string> items;
        for (const auto& item : document.read_back()->get_all_events()) {
            // The container is asked for on subevents alone; other kinds, and a subevent without
            // one, are listed by kind.
            const auto container = item->is_subevent() ? item->get_container() : nullptr;
            // A subevent of "box" reads "Subevent in box", whereas the milestone reads just
            // "Milestone".
            items[item->get_text()] =
                item->kind_name() + (container ? " in " + container->get_text() : "");
        }
        return items;
    }

    // One item of each kind is enough: "event" can be moved, while "box" and "M" cannot.
    testing::DocumentFrame document{[](MemoryDB& db) {
        const TimePeriod day(gregorian(2024, 1, 1), gregorian(2024, 1, 2));
        testing::stored_container(db, "box");
        db.save_event(db.new_event({.time_period = day, .text = "event"}));
        db.save_event(db.new_milestone({.time_period = day, .text = "M"}));
    }};
};

TEST_F(SetContainerDialogTest, TheSelectedEventGoesIntoTheChosenContainerAndTheRestStays) {
    // The selection deliberately includes the target container itself and the milestone, to bring
    // up the message about items left out.
    for (const char* text : {"box", "event", "M"}) {
        document.select(text);
    }
    SeenMessageBox seen;
    safe_locking(document.frame().controller(), [&] {
        wxTEST_DIALOG(open_set_container_dialog_for_selected_events(document.frame()),
                      AnswerModal<SetContainerDialog>([this](SetContainerDialog& dialog) {
                          dialog.Show();
                          testing::pump_events();
                          EXPECT_EQ(dialog.GetTitle(), "Set Container on selected events");
                          auto& choice = dialog.get<ContainerChoice>("container_choice");
                          EXPECT_EQ(choice.GetSelection(), 0);
                          const Id box = document.shown_id("box");
                          // Fill receives the container as the frame currently shows it and makes
                          // it the chosen entry, so no list index is needed.
                          choice.Fill(std::dynamic_pointer_cast<Container>(
                              document.shown().find_event_with_id(box)));
                          testing::pump_events();
                          testing::save_png(dialog, "set_container_dialog");
                          testing::click(*dialog.FindWindow(wxID_OK));
                          return dialog.GetReturnCode();
                      }),
                      ExpectMessageBox(wxID_OK, &seen));
    });
    // Three items were selected and one could be moved, which leaves the 2 in the message.
    EXPECT_EQ(seen.message,
              "2 selected items were left as they are: containers and milestones can't be put "
              "into a container.");
    EXPECT_EQ(items_on_disk(),
              (std::map<std::string, std::string>{
                  {"M", "Milestone"}, {"box", "Container"}, {"event", "Subevent in box"}}));
    // The selection shrinks from three ids to two once the event has been moved.
    EXPECT_EQ(document.frame().view_properties().get_selected_event_ids().size(), 2U);
    // A single undo turns the subevent back into a plain event outside the box.
    document.undo();
    EXPECT_EQ(items_on_disk(), (std::map<std::string, std::string>{
                                   {"M", "Milestone"}, {"box", "Container"}, {"event", "Event"}}));
}

TEST_F(SetContainerDialogTest, AContainerAddedOnTheSpotIsStoredFirstAndTwoUndosTakeEverythingBack) {
    document.select("event");
    safe_locking(document.frame().controller(), [&] {
        wxTEST_DIALOG(open_set_container_dialog_for_selected_events(document.frame()),
                      AnswerModal<SetContainerDialog>([](SetContainerDialog& dialog) {
                          dialog.Show();
                          testing::pump_events();
                          auto& choice = dialog.get<ContainerChoice>("container_choice");
                          // The last entry of the list is the one for adding a container. Picking
                          // it opens the container editor while this dialog is still open.
                          testing::pick(choice, static_cast<int>(choice.GetCount()) - 1);
                          testing::pump_events();
                          // By now the nested editor has closed with OK, and the new container is
                          // already the selected entry.
                          EXPECT_EQ(choice.GetStringSelection(), "trip");
                          testing::click(*dialog.FindWindow(wxID_OK));
                          return dialog.GetReturnCode();
                      }),
                      AnswerModal<EditContainerDialog>([](EditContainerDialog& dialog) {
                          dialog.Show();
                          testing::type_over(dialog.get<wxTextCtrl>("txt_name"), "trip");
                          testing::click(*dialog.FindWindow(wxID_OK));
                          return dialog.GetReturnCode();
                      }));
    });
    EXPECT_EQ(items_on_disk(), (std::map<std::string, std::string>{{"M", "Milestone"},
                                                                   {"box", "Container"},
                                                                   {"trip", "Container"},
                                                                   {"event", "Subevent in trip"}}));
    // The first undo takes back the move alone: "trip" stays as an empty container and "event" is
    // an ordinary event again.
    document.undo();
    EXPECT_EQ(
        items_on_disk(),
        (std::map<std::string, std::string>{
            {"M", "Milestone"}, {"box", "Container"}, {"trip", "Container"}, {"event", "Event"}}));
    // The second undo removes "trip", returning the file to its starting items.
    document.undo();
    EXPECT_EQ(items_on_disk(), (std::map<std::string, std::string>{
                                   {"M", "Milestone"}, {"box", "Container"}, {"event", "Event"}}));
}

}  // namespace
}  // namespace chronark
