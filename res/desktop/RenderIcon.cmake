# Renders the icon at one size as a PNG:
#   cmake -DSVG=morlisk.svg -DSIZE=22 -DPNG=out.png -DRSVG_CONVERT=rsvg-convert \
#         -P RenderIcon.cmake
# The drawing sits on a 16-unit grid. At a size that is no multiple of 16 a grid line would
# fall between pixels and every edge on it would blur, so each whole unit first goes to its
# nearest pixel (a half to the even one, so the lower arrow stays the upper one turned half
# round) and a coordinate between two whole units keeps its place between their pixels.
# Sizes that are multiples of 16 come out exactly as drawn.
foreach(name SVG SIZE PNG RSVG_CONVERT)
    if(NOT DEFINED ${name})
        message(FATAL_ERROR "RenderIcon.cmake: ${name} is not set")
    endif()
endforeach()

file(READ "${SVG}" svg)
string(FIND "${svg}" "viewBox=\"0 0 16 16\"" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${SVG}: the drawing must be on a 16-unit grid (viewBox=\"0 0 16 16\")")
endif()
string(REPLACE "viewBox=\"0 0 16 16\"" "viewBox=\"0 0 ${SIZE} ${SIZE}\"" svg "${svg}")

# The pixel of a whole grid unit.
function(grid_line unit out)
    math(EXPR scaled "${unit} * ${SIZE}")
    math(EXPR pixel "${scaled} / 16")
    math(EXPR rest "${scaled} % 16")
    math(EXPR odd "${pixel} % 2")
    if(rest GREATER 8 OR (rest EQUAL 8 AND odd EQUAL 1))
        math(EXPR pixel "${pixel} + 1")
    endif()
    set(${out} ${pixel} PARENT_SCOPE)
endfunction()

string(REGEX MATCHALL "[ \t\n]d=\"[^\"]*\"" paths "${svg}")
list(REMOVE_DUPLICATES paths)
foreach(path IN LISTS paths)
    string(REGEX REPLACE "^(.d=\")(.*)\"$" "\\2" data "${path}")
    string(REGEX REPLACE "^(.d=\")(.*)\"$" "\\1" attribute "${path}")
    if(data MATCHES "[-a-z]|[^0-9]\\.")
        message(FATAL_ERROR "${SVG}: ${path}: only absolute coordinates, none below zero")
    endif()
    string(REGEX MATCHALL "[0-9]+(\\.[0-9]+)?|[^0-9]+" tokens "${data}")
    set(fitted "")
    foreach(token IN LISTS tokens)
        if(token MATCHES "^([0-9]+)\\.([0-9])([0-9]?)$")
            # Between two grid lines: hundredths of the way from one pixel to the next.
            set(unit ${CMAKE_MATCH_1})
            math(EXPR hundredths "${CMAKE_MATCH_2} * 10 + 0${CMAKE_MATCH_3}")
            math(EXPR next "${unit} + 1")
            grid_line(${unit} low)
            grid_line(${next} high)
            math(EXPR place "${low} * 100 + (${high} - ${low}) * ${hundredths}")
            math(EXPR whole "${place} / 100")
            math(EXPR part "${place} % 100 + 100")
            string(SUBSTRING "${part}" 1 2 part)
            set(token "${whole}.${part}")
        elseif(token MATCHES "^[0-9]+$")
            grid_line(${token} token)
        elseif(token MATCHES "[0-9]")
            message(FATAL_ERROR "${SVG}: ${path}: ${token}: at most two decimals")
        endif()
        string(APPEND fitted "${token}")
    endforeach()
    string(REPLACE "${path}" "${attribute}${fitted}\"" svg "${svg}")
endforeach()

get_filename_component(png_dir "${PNG}" DIRECTORY)
get_filename_component(png_name "${PNG}" NAME_WE)
set(fitted_svg "${png_dir}/${png_name}.svg")
file(WRITE "${fitted_svg}" "${svg}")
execute_process(COMMAND "${RSVG_CONVERT}" -w ${SIZE} -h ${SIZE} -o "${PNG}" "${fitted_svg}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${RSVG_CONVERT} could not render ${fitted_svg}")
endif()
