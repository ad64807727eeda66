# The shell's widget kit (app/features/shell and its sub-folders, all but
# the frame's cerceve/) serves every screen, so it includes no screen, no
# start-up and nothing of the frame: only core, data, platform and the kit
# itself. The frame is the one place that knows the screens, and only it
# and start-up (which builds it) include it: a screen gets what it needs of
# the frame handed to it when the frame builds it.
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

# The screen folders: every folder of app/features but the shell and
# start-up.
set(ozellikler "${KOK}/app/features")
file(GLOB_RECURSE ekranDosyalari RELATIVE "${ozellikler}" "${ozellikler}/*.h" "${ozellikler}/*.cpp")
list(FILTER ekranDosyalari EXCLUDE REGEX "^(shell|baslangic)/")
list(SORT ekranDosyalari)
foreach(d IN LISTS ekranDosyalari)
  file(STRINGS "${ozellikler}/${d}" eklemeler REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]features/shell/cerceve/")
  foreach(e IN LISTS eklemeler)
    string(STRIP "${e}" e)
    list(APPEND ihlaller "app/features/${d}: ${e}")
  endforeach()
endforeach()

if(ihlaller)
  list(LENGTH ihlaller sayi)
  # Indented lines are printed as they are, not re-wrapped.
  list(JOIN ihlaller "\n  " liste)
  message(FATAL_ERROR "Kabuğun kiti bir ekranı, başlangıcı ya da çerçeveyi, ya da bir ekran çerçeveyi içeriyor (${sayi}):\n  ${liste}")
endif()
