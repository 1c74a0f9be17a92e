# Checks what each room of src/ includes (run by the build before any library
# compiles; a violation stops the build with the file, the line and the rule).
#
#   src/platform/       the platform layer: no room above it
#   src/rules/, src/<room>/rules/   pure rules: other rules and Qt Core only
#   src/services/       shared services: platform, rules, services
#   src/<subsystem>/    platform, rules, services, its own room and the rooms
#                       of subsystems built before it (the order below)
#   src/app/            the composition: everything
#
# Usage: cmake -DSRC=<src folder> -DSTAMP=<file> -P CheckLayers.cmake

set(SUBSYSTEMS office returns payments assessments advertisement followup bank collection books corrections)

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(errors "")
foreach(file ${files})
    string(REGEX MATCH "^[^/]+" room ${file})
    set(is_rule FALSE)
    if(file MATCHES "^rules/" OR file MATCHES "^[^/]+/rules/")
        set(is_rule TRUE)
    endif()
    list(FIND SUBSYSTEMS ${room} rank)

    file(STRINGS ${SRC}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
        set(why "")
        if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
            set(target ${CMAKE_MATCH_1})
            string(REGEX MATCH "^[^/]+" troom ${target})
            list(FIND SUBSYSTEMS ${troom} trank)
            if(NOT target MATCHES "/")
                # A header beside the file (the platform's own style).
                if(NOT room STREQUAL "platform")
                    set(why "name the header by its room (\"${room}/...\")")
                endif()
            elseif(is_rule)
                if(NOT (target MATCHES "^rules/" OR target MATCHES "^[^/]+/rules/"))
                    set(why "a rule includes only rules")
                endif()
            elseif(room STREQUAL "platform")
                if(NOT (troom STREQUAL "platform" OR target MATCHES "^rules/"))
                    set(why "the platform includes only itself and the shared rules")
                endif()
            elseif(room STREQUAL "services")
                if(NOT (troom STREQUAL "platform" OR troom STREQUAL "services" OR target MATCHES "rules/"))
                    set(why "the services include no subsystem and no part of the composition")
                endif()
            elseif(NOT rank EQUAL -1)
                if(troom STREQUAL "app")
                    set(why "a subsystem includes nothing of the composition")
                elseif(NOT trank EQUAL -1 AND trank GREATER rank AND NOT target MATCHES "^[^/]+/rules/")
                    set(why "a subsystem includes no room of a later subsystem")
                endif()
            endif()
        elseif(is_rule AND line MATCHES "<Qt(Widgets|Gui|Sql|PrintSupport|Test)/")
            set(why "a rule uses Qt Core only")
        endif()
        if(why)
            string(STRIP "${line}" shown)
            string(APPEND errors "src/${file}: ${shown}: ${why}\n")
        endif()
    endforeach()
endforeach()

if(errors)
    message(FATAL_ERROR "Include rules of the rooms broken:\n${errors}")
endif()
file(TOUCH ${STAMP})
