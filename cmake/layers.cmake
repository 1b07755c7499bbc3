# The layers of src/ as link rules: data flows one way, and a layer that
# linked one beside or above it would compile all the same. kx_check_layers()
# walks every rule's target through its link dependencies, direct and
# transitive, and stops the configure step with each rule broken.

# One row a layer or family of windows: "<target> <libraries...>". The
# target may reach the libraries its row names and whatever they may reach
# in turn: by their own rows, or all an imported library (Qt) brings along.
# A row names only targets whose rows come before it.
set(KX_LAYER_RULES
  # Beside the layers: they reach none of them.
  "kx_resources   kx_resources_objects Qt5::Core"
  "kx_faceicons   Qt5::Gui"
  "imagegen       Qt5::Gui"
  # The layers, from the bottom: each only ones below it.
  "kx_core        Qt5::Core"
  "kx_link        Qt5::Network"
  "kx_widgets     Qt5::Widgets kx_resources"
  "kx_hub         kx_link kx_core Qt5::Widgets"
  "kx_pages       kx_hub kx_core kx_widgets"
  # The families of windows: none reaches another, the strips only the
  # direct kit.
  "kx_windowframe kx_pages kx_hub kx_widgets kx_link"
  "kx_edition     kx_windowframe"
  "kx_hubmodel    kx_windowframe"
  "kx_direct      kx_link kx_core kx_widgets"
  "kx_strip       kx_direct kx_widgets"
  # The device list opens every family; the program starts the list.
  "kx_discovery   kx_windowframe kx_edition kx_hubmodel kx_direct kx_strip"
  "kx-travix      kx_discovery kx_core kx_widgets"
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
  set(targets)
  foreach(rule ${KX_LAYER_RULES})
    string(REGEX MATCH "^[^ ]+" target "${rule}")
    list(APPEND targets ${target})
  endforeach()
  set(ruled)
  set(broken)
  foreach(rule ${KX_LAYER_RULES})
    string(REGEX REPLACE " +" ";" named "${rule}")
    list(POP_FRONT named target)
    if(NOT TARGET ${target})
      message(FATAL_ERROR "Layer rule \"${rule}\": there is no target ${target}")
    endif()
    foreach(library ${named})
      if(library IN_LIST targets AND NOT library IN_LIST ruled)
        message(FATAL_ERROR "Layer rule \"${rule}\": the row of ${library} comes after it")
      endif()
    endforeach()
    # What the target may reach: what its row names, what those rows allow,
    # and all that the imported libraries it names bring along.
    set(allowed ${named})
    foreach(library ${named})
      if(library IN_LIST ruled)
        list(APPEND allowed ${allowed_${library}})
      elseif(TARGET ${library})
        get_target_property(imported ${library} IMPORTED)
        if(imported)
          _kx_reached(${library} brought)
          list(APPEND allowed ${brought})
        endif()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set(allowed_${target} ${allowed})
    list(APPEND ruled ${target})

    _kx_reached(${target} reached)
    foreach(library ${reached})
      if(NOT library IN_LIST allowed)
        list(JOIN named " " names)
        list(APPEND broken "  ${target} may reach ${names} and what they may reach; broken: ${reached_WAY_${library}}")
        break()
      endif()
    endforeach()
  endforeach()
  if(broken)
    list(JOIN broken "\n" lines)
    message(FATAL_ERROR "Layer rules broken, each by the way it is reached:\n${lines}")
  endif()
endfunction()
