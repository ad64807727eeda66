# Sources compiled on their own, outside the unity batches: each has a
# private helper, constant or type whose name another file of its target
# also uses. Share the helper (or rename the private one) and take the file
# off this list.

set(DARE_TEK_CORE
  ${PROJECT_SOURCE_DIR}/app/data/kayit_gunlugu.cpp
)

set(DARE_TEK_NET
)

set(DARE_TEK_UI
  ${PROJECT_SOURCE_DIR}/app/features/dare/ps_karti.cpp
  ${PROJECT_SOURCE_DIR}/app/features/gun_sonu/gun_sonu_raporu.cpp
  ${PROJECT_SOURCE_DIR}/app/features/masalar/qor_tv_paneli.cpp
  ${PROJECT_SOURCE_DIR}/app/features/turnuva/turnuva_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_ac.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_ekrani.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_giris.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_hesap.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_hesap_cizim.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_hesap_eylemleri.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_hesap_hesabi.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_hesap_odeme.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_kart.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_ortak.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_salon.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_salon_akislari.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_salon_hesabi.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_salon_islemleri.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_dare/ek_dare_talepler.cpp
)

set(DARE_TEK_TESTS_CORE
)

set(DARE_TEK_TESTS_NET
)

set_source_files_properties(
  ${DARE_TEK_CORE} ${DARE_TEK_NET} ${DARE_TEK_UI}
  ${DARE_TEK_TESTS_CORE} ${DARE_TEK_TESTS_NET}
  DIRECTORY ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/tests
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The screen tests' helper headers (one per screen) open their namespaces in
# the files that use them, and several define helpers of one name and shape
# (a clock, a wait, a station): in one batch the calls become ambiguous.
# Compiled file by file until those helpers are shared.
set_target_properties(tests_ui PROPERTIES UNITY_BUILD OFF)
