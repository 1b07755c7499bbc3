# The layers of src/ as link rules: data flows one way, and a layer that
# linked one beside or above it would compile all the same. kx_check_layers()
# walks every rule's target through its link dependencies, direct and
# transitive, and stops the configure step at the first rule broken.

# <target> ONLY <libraries...>: it reaches none but these.
# <target> NOT <libraries...>: it reaches none of these.
set(KX_LAYER_RULES
  "kx_core ONLY Qt5::Core"
  "kx_link ONLY Qt5::Core Qt5::Network"
  "kx_hub NOT kx_widgets"
  "kx_direct NOT kx_hub"
  "kx_strip NOT kx_hub"
)

# The libraries a target names for linking, itself and its users alike:
# targets and plain library names.
function(_kx_link_dependencies target out)
  set(named)
  get_target_property(type ${target} TYPE)
  get_target_property(imported ${target} IMPORTED)
  set(properties INTERFACE_LINK_LIBRARIES)
  if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT imported)
    list(APPEND properties LINK_LIBRARIES)
  endif()
  foreach(property ${properties})
    get_target_property(libraries ${target} ${property})
    if(libraries)
      list(APPEND named ${libraries})
    endif()
  endforeach()
  set(dependencies)
  foreach(library ${named})
    # A static library's private dependencies reach its users as LINK_ONLY.
    if(library MATCHES "^\\$<LINK_ONLY:(.+)>$")
      set(library ${CMAKE_MATCH_1})
    endif()
    # Other generator expressions (a library's own objects) add no library.
    if(NOT library MATCHES "^\\$<")
      list(APPEND dependencies ${library})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES dependencies)
  set(${out} ${dependencies} PARENT_SCOPE)
endfunction()

# Every library that target reaches, each with the way it is reached
# ("kx_strip -> kx_direct -> kx_link") in <out>_WAY_<name>.
function(_kx_reached target out)
  set(reached)
  set(queue ${target})
  set(way_${target} ${target})
  while(queue)
    list(POP_FRONT queue current)
    _kx_link_dependencies(${current} next)
    foreach(library ${next})
      if(NOT library IN_LIST reached AND NOT library STREQUAL target)
        list(APPEND reached ${library})
        if(TARGET ${library})
          list(APPEND queue ${library})
        endif()
        set(way_${library} "${way_${current}} -> ${library}")
        set(${out}_WAY_${library} "${way_${library}}" PARENT_SCOPE)
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

function(kx_check_layers)
  foreach(rule ${KX_LAYER_RULES})
    string(REPLACE " " ";" words "${rule}")
    list(POP_FRONT words target kind)
    if(NOT TARGET ${target})
      message(FATAL_ERROR "Layer rule \"${rule}\": there is no target ${target}")
    endif()
    _kx_reached(${target} reached)
    foreach(library ${reached})
      if(kind STREQUAL "ONLY")
        list(FIND words ${library} listed)
        if(listed EQUAL -1)
          message(FATAL_ERROR "Layer rule \"${rule}\" broken: ${reached_WAY_${library}}")
        endif()
      elseif(library IN_LIST words)
        message(FATAL_ERROR "Layer rule \"${rule}\" broken: ${reached_WAY_${library}}")
      endif()
    endforeach()
  endforeach()
endfunction()
