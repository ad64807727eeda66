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

# The screen tests are batched in the fixed groups below, not in list order.
# Their helper headers open namespaces in the files that use them
# (`using namespace hesap_test;`), and several define helpers of one name
# (a wait, the texts of a window, a clock at 15:30); the tests also keep
# private helpers and fakes with common names. A group holds only files
# that see no name from two different places. cmake/test_gruplari.py
# works the groups out again from the sources; a file in no group is
# compiled alone.
set_target_properties(tests_ui PROPERTIES UNITY_BUILD_MODE GROUP)
function(dare_tests_ui_grubu ad)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/tests/)
  set_source_files_properties(${ARGN} DIRECTORY ${PROJECT_SOURCE_DIR}/tests
    PROPERTIES UNITY_GROUP tests_ui_${ad})
endfunction()
dare_tests_ui_grubu(01
  ui/ayarlar_bulut_test.cpp
  ui/ayarlar_ekran_test.cpp
  ui/ayarlar_moduller_test.cpp
  ui/ayarlar_resim_test.cpp
  ui/ayarlar_tercihler_test.cpp
  ui/ayarlar_uyarilar_test.cpp
  ui/ayarlar_yedekleme_test.cpp
  ui/baslangic_test.cpp
  ui/bilardo_skor_test.cpp
  ui/bulut_baslangic_test.cpp
  ui/dare_cerceve_test.cpp
  ui/ek_dare_baslangic_test.cpp
  ui/emanet_kol_pencereleri_test.cpp
  ui/fiyat_calisma_kopyasi_test.cpp
  ui/fiyat_gun_saat_test.cpp
  ui/fiyat_kol_oyun_test.cpp
)
dare_tests_ui_grubu(02
  ui/baslangic_klasor_test.cpp
  ui/dare_kart_test.cpp
  ui/dare_zemin_cizim_test.cpp
  ui/dare_zemin_test.cpp
  ui/ek_dare_paneli_test.cpp
  ui/fiyat_cizim_test.cpp
  ui/fiyat_masa_test.cpp
  ui/fiyat_ozel_gun_kiralama_test.cpp
  ui/goruntu_denetimi_test.cpp
  ui/guncelleme_seridi_test.cpp
  ui/host_calistir_test.cpp
  ui/islem_dokumu_test.cpp
  ui/kart_esleri_jova_test.cpp
  ui/kart_esleri_tv_test.cpp
  ui/kart_menusu_kabuk_test.cpp
  ui/kollar/kol_testi_penceresi_test.cpp
)
dare_tests_ui_grubu(03
  ui/bekleme_ekran_test.cpp
  ui/gun_sonu_ekran_test.cpp
  ui/gun_sonu_gecmis_test.cpp
  ui/gun_sonu_goruntu_test.cpp
  ui/gun_sonu_rapor_test.cpp
  ui/gun_sonu_sayim_test.cpp
  ui/kullanicilar_degistir_test.cpp
  ui/kullanicilar_ekran_test.cpp
  ui/musteriler_cizim_test.cpp
  ui/oturum_pencereleri_cizim_test.cpp
  ui/pencere_duman_test.cpp
  ui/qr_menu_ekran_test.cpp
  ui/randevu_ekran_test.cpp
  ui/sag_panel_goruntu_test.cpp
  ui/ses_bekcisi_test.cpp
  ui/ses_klip_test.cpp
)
dare_tests_ui_grubu(04
  ui/cihaz_panelleri_cizim_test.cpp
  ui/hiz_paneli_test.cpp
  ui/jeton_ekran_test.cpp
  ui/kiralama_ekran_test.cpp
  ui/masalar_cizim_test.cpp
  ui/masalar_ekran_test.cpp
  ui/musteriler_ziyaret_test.cpp
  ui/not_defteri_test.cpp
  ui/oyunlar_ekran_test.cpp
  ui/sag_panel_bekleme_test.cpp
  ui/sag_panel_istek_test.cpp
  ui/sag_panel_test.cpp
  ui/shell_baslik_cubugu_test.cpp
  ui/shell_bicim_test.cpp
  ui/shell_bildirim_test.cpp
  ui/shell_cerceve_bos_baslat_test.cpp
)
dare_tests_ui_grubu(05
  ui/cihaz_panelleri_test.cpp
  ui/pc_ekran_penceresi_test.cpp
  ui/salon_hizmet_cizim_test.cpp
  ui/shell_cerceve_goruntu_test.cpp
  ui/shell_cerceve_istasyon_test.cpp
  ui/shell_cerceve_kisayol_test.cpp
  ui/shell_cerceve_klavye_test.cpp
  ui/shell_cerceve_menu_test.cpp
  ui/shell_cerceve_whatsapp_test.cpp
  ui/shell_dialog_test.cpp
  ui/shell_goruntu_araci_test.cpp
  ui/shell_marka_test.cpp
  ui/shell_renk_test.cpp
  ui/shell_secim_odak_test.cpp
  ui/shell_tercih_test.cpp
  ui/shell_ust_cubuk_test.cpp
)
dare_tests_ui_grubu(06
  ui/ek_dare_hesap_test.cpp
  ui/ek_dare_ortak_test.cpp
  ui/ek_dare_salon_akislari_test.cpp
  ui/ek_dare_salon_test.cpp
)
dare_tests_ui_grubu(07
  ui/ek_hizmet_ayar_test.cpp
  ui/shell_sayi_test.cpp
  ui/shell_secici_test.cpp
  ui/shell_uyari_kabuk_test.cpp
  ui/shell_yapi_test.cpp
  ui/sure_pencereleri_test.cpp
  ui/ucret_pencereleri_test.cpp
  ui/vardiya_bugun_test.cpp
  ui/vardiya_calisma_test.cpp
  ui/vardiya_cizim_test.cpp
  ui/vardiya_devir_test.cpp
  ui/vardiya_plan_test.cpp
  ui/wuz_olanaklar_test.cpp
  ui/yeni_yonetici_goruntu_test.cpp
)
dare_tests_ui_grubu(08
  ui/ek_hizmet_goruntu_test.cpp
  ui/shell_uyari_gorunum_test.cpp
)
dare_tests_ui_grubu(09
  ui/excel_ekran_test.cpp
  ui/excel_goruntu_test.cpp
)
dare_tests_ui_grubu(10
  ui/giderler_ekran_test.cpp
  ui/kart_menusu_dialog_test.cpp
  ui/kart_menusu_eylem_test.cpp
  ui/kart_menusu_goruntu_test.cpp
  ui/kart_menusu_ogeler_test.cpp
  ui/kart_menusu_surukle_test.cpp
  ui/musteriler_ekran_test.cpp
)
dare_tests_ui_grubu(11
  ui/hesap_duyuru_test.cpp
  ui/hesap_goruntu_test.cpp
  ui/hesap_hizli_ekle_test.cpp
  ui/hesap_kapanis_test.cpp
  ui/hesap_kasa_cizim_test.cpp
  ui/hesap_klavye_test.cpp
  ui/hesap_odeme_test.cpp
  ui/jova_goruntu_test.cpp
  ui/pin_deneme_siniri_test.cpp
)
dare_tests_ui_grubu(12
  ui/istatistik_test.cpp
  ui/kollar/kol_pencereleri_test.cpp
  ui/rapor_goruntu_test.cpp
)
dare_tests_ui_grubu(13
  ui/jova_gelir_gider_test.cpp
  ui/senaryo/gun_bilardo_salonu_test.cpp
  ui/senaryo/gun_internet_kafe_test.cpp
  ui/senaryo/gun_ps_salonu_test.cpp
  ui/senaryo/gun_simulator_salonu_test.cpp
  ui/shell_cerceve_giris_test.cpp
)
dare_tests_ui_grubu(14
  ui/kesinti_taramasi_test.cpp
  ui/shell_cerceve_onay_test.cpp
  ui/shell_giris_yerlesim_test.cpp
  ui/zemin_duzen_cizim_test.cpp
  ui/zemin_duzen_test.cpp
  ui/zemin_jeton_test.cpp
  ui/zemin_secenek_test.cpp
)
dare_tests_ui_grubu(15
  ui/kollar/kollar_ekran_test.cpp
  ui/sure_ac_bilardo_test.cpp
  ui/sure_ac_cizim_test.cpp
  ui/sure_ac_dialog_test.cpp
  ui/sure_ac_masaya_al_test.cpp
)
dare_tests_ui_grubu(16
  ui/pc_kontrol_screen_test.cpp
  ui/qor_pool_paneli_test.cpp
  ui/stok_cizim_test.cpp
  ui/stok_personel_test.cpp
  ui/stok_sayim_test.cpp
  ui/stok_urun_penceresi_test.cpp
  ui/stok_urunler_test.cpp
  ui/turnuva_ekran_test.cpp
)
# Alone: ui/ek_dare_ekrani_test.cpp ui/ek_dare_hesap_hesabi_test.cpp ui/ek_hizmet_penceresi_test.cpp ui/geri_bildirim_screen_test.cpp ui/jova_istekleri_test.cpp ui/kollar/kollar_goruntu_test.cpp ui/lisanslar_ekran_test.cpp ui/qor_tv_paneli_test.cpp ui/randevu_goruntu_test.cpp ui/ses_konusma_test.cpp ui/shell_uyari_tarama_test.cpp ui/tedarikci_ekran_test.cpp ui/veresiye_ekran_test.cpp ui/zemin_kroki_test.cpp
