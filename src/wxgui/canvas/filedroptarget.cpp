/*
 * Turns a file dropped on a drawn event into that event's icon. While the drag moves, only the
 * spot under the pointer is tested; the files are first looked at on the drop. The drop then
 * checks the target, the number of files and the image in turn, and only after that changes the
 * document under the lock.
 */
#include "wxgui/canvas/filedroptarget.h"

#include "canvas/data/event.h"
#include "canvas/data/memorydb/db.h"
#include "general/errors.h"
#include "general/translation.h"
#include "utils/utils.h"
#include "wxgui/canvas/maincanvas.h"
#include "wxgui/utils/failures.h"
#include "wxgui/utils/iconfile.h"
#include "wxgui/utils/messages.h"

#include <filesystem>

namespace chronark {

FileDropTarget::FileDropTarget(MainCanvas& canvas, MessageFunction show_message)
    : canvas_(canvas), show_message_(std::move(show_message)) {
    if (!show_message_) {
        // Shown once the toolkit has finished the drop, which a modal box would hold up.
        show_message_ = [&canvas](const std::string& message) {
            canvas.CallAfter([&canvas, message] { display_error_message(message, &canvas); });
        };
    }
}

wxDragResult FileDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult suggested) {
    bool over_event = false;
    // The result stays false if the lookup throws, so the drag then shows as refused.
    run_guarded([&] { over_event = canvas_.GetDb() && canvas_.GetEventAt(x, y) != nullptr; });
    return over_event ? suggested : wxDragNone;
}

bool FileDropTarget::OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) {
    bool accepted = false;
    run_guarded([&] { accepted = drop(x, y, names); });
    return accepted;
}

// The event is read from the document again: the drawn one may be an older copy.
bool FileDropTarget::drop(int x, int y, const wxArrayString& names) {
    MemoryDB* db = canvas_.GetDb();
    const auto drawn = db ? canvas_.GetEventAt(x, y) : nullptr;
    if (!drawn || !drawn->get_id()) {
        return false;
    }
    // Two files give the message and neither is read.
    if (names.size() != 1) {
        show_message_(tr("Drop one image file at a time."));
        return false;
    }
    std::optional<Icon> icon;
    try {
        icon = read_icon_file(std::filesystem::path(names[0].fn_str().data()));
    } catch (const ValueError& error) {
        show_message_(error.what());
        return false;
    }
    bool saved = false;
    safe_locking(
        *canvas_.main_frame(),
        [&] {
            const auto event = db->find_event_with_id(*drawn->get_id());
            // An event no longer in the document leaves saved false, so the drop is refused
            // without a message.
            if (!event) {
                return;
            }
            event->set_icon(icon);
            db->save_event(event);
            saved = true;
        },
        [this, &saved](std::exception_ptr failure) {
            // The edit may already have set this to true before the failure came.
            saved = false;
            show_message_(ex_msg(failure));
        });
    return saved;
}

}  // namespace chronark
