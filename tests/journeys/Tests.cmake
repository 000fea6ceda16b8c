# Each script is a test. A first line "# flags: ..." gives the driver's flags; a further one runs it again with those.
# At a line "# restart" the game quits, and starts again on the same save folder; flags after it are for that run.
file(GLOB journeys CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.drive)
foreach(journey ${journeys})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${journey})
    cmake_path(GET journey STEM name)
    file(STRINGS ${journey} runs ENCODING UTF-8 REGEX "^# flags:")
    if(NOT runs)
        set(runs "# flags:")
    endif()
    file(STRINGS ${journey} restarts ENCODING UTF-8 REGEX "^# restart")
    set(suffix "")
    foreach(run ${runs})
        string(REPLACE "# flags:" "" flags "${run}")
        separate_arguments(flags UNIX_COMMAND "${flags}")
        if(restarts)
            add_test(NAME Journey.${name}${suffix}
                     COMMAND ${CMAKE_CURRENT_LIST_DIR}/restarts.sh $<TARGET_FILE:fenbrook-drive> ${journey} ${flags})
        else()
            add_test(NAME Journey.${name}${suffix} COMMAND fenbrook-drive ${flags} run ${journey})
        endif()
        string(APPEND suffix ".again")
    endforeach()
endforeach()

add_test(NAME Journey.EveryScreenOpens COMMAND fenbrook-drive screens)

foreach(case FailsWhatDoesNotHold FailsOnAMissingPicture FailsOnADamagedTable PlaysTheSameDrawnOrNot KeepsItsCacheApart
             MonkeyPlaysItsWholeTime)
    add_test(NAME Driver.${case}
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/driver.sh $<TARGET_FILE:fenbrook-drive> ${CMAKE_BINARY_DIR}/assets ${case})
endforeach()
set_tests_properties(Driver.PlaysTheSameDrawnOrNot PROPERTIES LABELS release-only)

foreach(profile fresh veteran)
    add_test(NAME Monkey.${profile} COMMAND fenbrook-drive --profile ${profile} --seed 2 monkey 300)
endforeach()
# A short, fixed share of tests/endurance.sh: every channel that the game tells apart, each with another profile and
# locale.
foreach(run "10 360 cn" "45 telecom ru" "25 微信手Q tw" "90 debug de" "3 xiaomi es")
    separate_arguments(run)
    list(GET run 0 profile)
    list(GET run 1 channel)
    list(GET run 2 locale)
    add_test(NAME Monkey.level${profile}.${locale}
             COMMAND fenbrook-drive --profile ${profile} --channel ${channel} --locale ${locale} --seed 3 monkey 600)
endforeach()

# Each also fails on a text that runs outside its board or off the screen. On a Chinese store's channel every device
# reads simplified Chinese; on the default one, googleplay, a Chinese device reads traditional Chinese, as tw does.
set(device_cn --channel 360 --locale cn)
foreach(locale us tw ru de pt es)
    set(device_${locale} --locale ${locale})
endforeach()
foreach(locale cn tw ru de pt es)
    add_test(NAME Journey.EveryScreenOpens.${locale} COMMAND fenbrook-drive ${device_${locale}} screens)
    set_tests_properties(Journey.EveryScreenOpens.${locale} PROPERTIES LABELS release-only)
endforeach()
foreach(locale us cn tw ru de pt es)
    add_test(NAME Journey.EveryScreenOpens.${locale}.wide
             COMMAND fenbrook-drive ${device_${locale}} --size 1280x720 screens)
    set_tests_properties(Journey.EveryScreenOpens.${locale}.wide PROPERTIES LABELS release-only)
endforeach()
# And on the save that every new player starts from, which has met no enemy and won no level yet.
foreach(locale us cn tw ru de pt es)
    set(fresh Journey.EveryScreenOpens.fresh.${locale})
    add_test(NAME ${fresh} COMMAND fenbrook-drive --profile fresh ${device_${locale}} screens)
    add_test(NAME ${fresh}.wide COMMAND fenbrook-drive --profile fresh ${device_${locale}} --size 1280x720 screens)
    set_tests_properties(${fresh} ${fresh}.wide PROPERTIES LABELS release-only)
endforeach()

# In a real window on a virtual display, by mouse and in real time.
add_test(NAME Window.FromHomeToTheResultByMouse
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/window.sh $<TARGET_FILE:fenbrook> $<TARGET_FILE:fenbrook-drive>)
set_tests_properties(Window.FromHomeToTheResultByMouse PROPERTIES LABELS release-only SKIP_RETURN_CODE 77 TIMEOUT 400)
