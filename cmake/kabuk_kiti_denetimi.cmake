# The shell's widget kit (app/features/shell and its sub-folders, all but
# the frame's cerceve/) serves every screen, so it includes no screen, no
# start-up and nothing of the frame: only core, data, platform and the kit
# itself. The frame is the one place that knows the screens.
#   cmake -DKOK=<source folder> -P kabuk_kiti_denetimi.cmake
# Fails and lists each include that breaks this.
if(NOT KOK)
  message(FATAL_ERROR "KOK verilmedi: kaynak klasörü -DKOK=... ile verilir.")
endif()
set(kit "${KOK}/app/features/shell")
file(GLOB_RECURSE dosyalar RELATIVE "${kit}" "${kit}/*.h" "${kit}/*.cpp")
list(FILTER dosyalar EXCLUDE REGEX "^cerceve/")
if(NOT dosyalar)
  message(FATAL_ERROR "Kabuğun kiti bulunamadı: ${kit}")
endif()
list(SORT dosyalar)
set(ihlaller "")
foreach(d IN LISTS dosyalar)
  file(STRINGS "${kit}/${d}" eklemeler REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]features/")
  foreach(e IN LISTS eklemeler)
    if(NOT e MATCHES "[\"<]features/shell/" OR e MATCHES "[\"<]features/shell/cerceve/")
      string(STRIP "${e}" e)
      list(APPEND ihlaller "app/features/shell/${d}: ${e}")
    endif()
  endforeach()
endforeach()
if(ihlaller)
  list(LENGTH ihlaller sayi)
  # Indented lines are printed as they are, not re-wrapped.
  list(JOIN ihlaller "\n  " liste)
  message(FATAL_ERROR "Kabuğun kiti bir ekranı, başlangıcı ya da çerçeveyi içeriyor (${sayi}):\n  ${liste}")
endif()
