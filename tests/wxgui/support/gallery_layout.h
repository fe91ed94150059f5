/*
 * Supplies one sample layout text, which the layout test builds without variables. Its name
 * attributes are the elements that must be found after building, and its event attributes name
 * operations such as on_more and on_less, which a RecordingController registers by itself from the
 * text.
 */
#pragma once

// A layout with every small control of the program, as a dialog would hold it.
namespace chronark::testing {

// Being inline, the constant is one object however many sources include the header. Angle brackets
// inside labels are written as entities, since bare ones could be read as markup.
inline constexpr const char* GALLERY_LAYOUT = R"~(
<BoxSizerVertical>
    <Header label="Appearance" border="LEFT|TOP|RIGHT"/>
    <FlexGridSizer columns="2" growableColumns="1" border="ALL">
        <StaticText label="Colour:" align="ALIGN_CENTER_VERTICAL"/>
        <ColourSelect name="colour" align="ALIGN_CENTER_VERTICAL" width="60" height="30"/>
        <StaticText label="Picture:" align="ALIGN_CENTER_VERTICAL"/>
        <FileChooser name="file" dialog_message="Choose a picture" dialog_wildcard="*.png"
                     event_EVT_FILE_PATH_CHANGED="on_path_changed"/>
    </FlexGridSizer>
    <TwoStateButton name="more" initial_state_label="More &gt;&gt;"
                    second_state_label="&lt;&lt; Less" align="ALIGN_LEFT" border="LEFT|RIGHT"
                    event_EVT_INITIAL_STATE_CLICKED="on_more"
                    event_EVT_SECOND_STATE_CLICKED="on_less"/>
    <FeedbackText name="feedback" label="Nothing chosen yet" border="ALL"/>
    <DialogButtonsOkCancelSizer border="LEFT|BOTTOM|RIGHT" event_EVT_BUTTON__ID_OK="on_ok"/>
</BoxSizerVertical>
)~";

}  // namespace chronark::testing
