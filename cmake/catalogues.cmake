# Message catalogues. Every text marked in the sources with `tr` (translated where it is
# written) or `tr_noop` (marked there, translated later) is harvested by xgettext into
# chronark.pot in the build folder; that is the template translators start from. A catalogue
# source is one <language>.po file; the build checks it with `msgfmt -c` and compiles it to
# <language>/LC_MESSAGES/chronark.mo, the layout the program looks up under `translations`.
find_program(XGETTEXT_EXECUTABLE xgettext REQUIRED)
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)

set(CHRONARK_POT ${PROJECT_BINARY_DIR}/chronark.pot)

# The template, rebuilt whenever a source changes; xgettext takes well under a second.
function(chronark_pot_target target)
    file(GLOB_RECURSE marked_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
        ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
    list(SORT marked_sources)
    list(TRANSFORM marked_sources PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE source_paths)
    add_custom_command(OUTPUT ${CHRONARK_POT}
        COMMAND ${XGETTEXT_EXECUTABLE} --language=C++ --from-code=UTF-8
            --keyword --keyword=tr --keyword=tr_noop --add-comments=TRANSLATORS:
            --sort-output --no-wrap --package-name=Chronark --output=${CHRONARK_POT}
            ${marked_sources}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        DEPENDS ${source_paths}
        COMMENT "Harvesting the translatable texts into chronark.pot"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${CHRONARK_POT})
endfunction()

# Compiles every <language>.po of `po_dir` to <output_dir>/<language>/LC_MESSAGES/chronark.mo.
function(chronark_catalogues target po_dir output_dir)
    file(GLOB po_files CONFIGURE_DEPENDS ${po_dir}/*.po)
    set(mo_files "")
    foreach(po ${po_files})
        get_filename_component(language ${po} NAME_WE)
        set(folder ${output_dir}/${language}/LC_MESSAGES)
        add_custom_command(OUTPUT ${folder}/chronark.mo
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${MSGFMT_EXECUTABLE} --check --output-file=${folder}/chronark.mo ${po}
            DEPENDS ${po}
            COMMENT "Compiling the ${language} catalogue"
            VERBATIM)
        list(APPEND mo_files ${folder}/chronark.mo)
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${mo_files})
endfunction()
