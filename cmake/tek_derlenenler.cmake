# Sources compiled on their own, outside the unity batches: each has a
# private helper, constant or type whose name another file of its target
# also uses. Share the helper (or rename the private one) and take the file
# off this list.

set(DARE_TEK_CORE
  ${PROJECT_SOURCE_DIR}/app/core/pricing/pricing_engine.cpp
  ${PROJECT_SOURCE_DIR}/app/core/tarih.cpp
  ${PROJECT_SOURCE_DIR}/app/core/vog_imza.cpp
  ${PROJECT_SOURCE_DIR}/app/data/bilardo.cpp
  ${PROJECT_SOURCE_DIR}/app/data/dare_store_talepler.cpp
  ${PROJECT_SOURCE_DIR}/app/data/geri_bildirim.cpp
  ${PROJECT_SOURCE_DIR}/app/data/kayit_gunlugu.cpp
  ${PROJECT_SOURCE_DIR}/app/data/kullanici.cpp
  ${PROJECT_SOURCE_DIR}/app/data/parcalar/bos_saat_islemleri.cpp
  ${PROJECT_SOURCE_DIR}/app/data/parcalar/dare_islemleri.cpp
  ${PROJECT_SOURCE_DIR}/app/data/parcalar/jova_istemci_islemleri.cpp
  ${PROJECT_SOURCE_DIR}/app/data/parcalar/jova_kira_islemleri.cpp
  ${PROJECT_SOURCE_DIR}/app/data/parcalar/kesinti_islemleri.cpp
  ${PROJECT_SOURCE_DIR}/app/data/parcalar/pc_kontrol_islemleri.cpp
  ${PROJECT_SOURCE_DIR}/app/data/parcalar/stok_islemleri.cpp
)

set(DARE_TEK_NET
  ${PROJECT_SOURCE_DIR}/app/data/net/ag_tarayici_okuma.cpp
  ${PROJECT_SOURCE_DIR}/app/data/net/ag_tarayici_tarama.cpp
  ${PROJECT_SOURCE_DIR}/app/data/net/bulut_deger.cpp
  ${PROJECT_SOURCE_DIR}/app/data/tv/sony_surucu.cpp
)

set(DARE_TEK_UI
  ${PROJECT_SOURCE_DIR}/app/features/bekleme/bekleme_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/dare/bekleyen_satiri.cpp
  ${PROJECT_SOURCE_DIR}/app/features/dare/bilardo_bolumu.cpp
  ${PROJECT_SOURCE_DIR}/app/features/dare/bilardo_skor.cpp
  ${PROJECT_SOURCE_DIR}/app/features/dare/dare_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/dare/emanet_kol_pencereleri.cpp
  ${PROJECT_SOURCE_DIR}/app/features/dare/hizli_bekleyen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/dare/jeton_dare_karti.cpp
  ${PROJECT_SOURCE_DIR}/app/features/dare/ps_karti.cpp
  ${PROJECT_SOURCE_DIR}/app/features/dare/sag_panel.cpp
  ${PROJECT_SOURCE_DIR}/app/features/dare/sure_ac_dialog.cpp
  ${PROJECT_SOURCE_DIR}/app/features/dare/sure_pencereleri.cpp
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
  ${PROJECT_SOURCE_DIR}/app/features/ek_hizmet/ek_hizmet_penceresi.cpp
  ${PROJECT_SOURCE_DIR}/app/features/ek_hizmet/ek_hizmet_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/fiyat/gun_saat_sekmesi.cpp
  ${PROJECT_SOURCE_DIR}/app/features/fiyat/masa_fiyat_paneli.cpp
  ${PROJECT_SOURCE_DIR}/app/features/fiyat/satir_penceresi.cpp
  ${PROJECT_SOURCE_DIR}/app/features/gun_sonu/gun_sonu_raporu.cpp
  ${PROJECT_SOURCE_DIR}/app/features/gun_sonu/gun_sonu_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/gun_sonu/sayim_paneli.cpp
  ${PROJECT_SOURCE_DIR}/app/features/jova/jova_gelir_gider_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/jova/jova_kira_paneli.cpp
  ${PROJECT_SOURCE_DIR}/app/features/jova/jova_sim_detay.cpp
  ${PROJECT_SOURCE_DIR}/app/features/kollar/kollar_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/masalar/ag_paneli.cpp
  ${PROJECT_SOURCE_DIR}/app/features/masalar/qor_tv_paneli.cpp
  ${PROJECT_SOURCE_DIR}/app/features/not_defteri/not_defteri_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/pc_kontrol/oyun_penceresi.cpp
  ${PROJECT_SOURCE_DIR}/app/features/pc_kontrol/pc_kontrol_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/qr_menu/qr_menu_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/randevu/randevu_penceresi.cpp
  ${PROJECT_SOURCE_DIR}/app/features/randevu/randevu_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/rapor/islem_detayi.cpp
  ${PROJECT_SOURCE_DIR}/app/features/rapor/islem_dokumu_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/rapor/istatistik_panelleri.cpp
  ${PROJECT_SOURCE_DIR}/app/features/rapor/istatistik_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/shell/bicimler.cpp
  ${PROJECT_SOURCE_DIR}/app/features/shell/cerceve_simgeleri.cpp
  ${PROJECT_SOURCE_DIR}/app/features/shell/durum_cubugu.cpp
  ${PROJECT_SOURCE_DIR}/app/features/shell/giris_ekrani.cpp
  ${PROJECT_SOURCE_DIR}/app/features/shell/sure_doldu.cpp
  ${PROJECT_SOURCE_DIR}/app/features/shell/uyari_tarayici.cpp
  ${PROJECT_SOURCE_DIR}/app/features/stok/personel_raporu.cpp
  ${PROJECT_SOURCE_DIR}/app/features/stok/personel_tuketimi.cpp
  ${PROJECT_SOURCE_DIR}/app/features/stok/sayim_sonuclari.cpp
  ${PROJECT_SOURCE_DIR}/app/features/stok/stok_simgeleri.cpp
  ${PROJECT_SOURCE_DIR}/app/features/stok/urunler_sekmesi.cpp
  ${PROJECT_SOURCE_DIR}/app/features/tedarikci/tedarikci_screen.cpp
  ${PROJECT_SOURCE_DIR}/app/features/vardiya/calisma_sekmesi.cpp
  ${PROJECT_SOURCE_DIR}/app/features/vardiya/devir_sekmesi.cpp
)

set(DARE_TEK_TESTS_CORE
  ${PROJECT_SOURCE_DIR}/tests/core/app_settings_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/ayar_islemleri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/bilardo_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/bill_json_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/bill_odeme_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/bill_toplam_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/dare_degisiklik_duzeltme_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/dare_degisiklik_hesap_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/dare_degisiklik_indirim_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/dare_degisiklik_masa_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/dare_degisiklik_satis_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/dare_islemleri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/dare_store_canli_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/dare_store_masa_talepleri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/dare_store_masalar_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/dare_store_talepler_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/dare_store_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/ek_dare_cerceve_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/ek_dare_durumu_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/ek_dare_hesap_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/ek_dare_komut_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/ek_hizmet_islemleri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/excel_yazma_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/jova_kira_islemleri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/jova_kira_odeme_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/jova_kira_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/json_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/kalici_kayit_okuma_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/kayit_kurtarma_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/kullanici_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/lisanslar_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/modeller_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/not_islemleri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/pc_kurallari_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/pricing_engine_charge_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/pricing_settings_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/qr_islemleri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/rapor_donem_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/rapor_gun_sonu_devir_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/rapor_gun_sonu_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/tedarikci_islemleri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/tedarikci_modelleri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/tek_kapi_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/usb_tarifesi_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/vardiya_islemleri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/vardiya_modelleri_test.cpp
)

set(DARE_TEK_TESTS_NET
  ${PROJECT_SOURCE_DIR}/tests/net/ag_istek_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/net/ag_sifresi_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/net/ag_tarayici_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/net/http_siniri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/net/ajan_eylemleri_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/net/ajan_sunucusu_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/net/kol_testi_sunucusu_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/net/lg_surucu_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/net/qor_pool_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/net/qor_tv_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/net/sony_surucu_test.cpp
)

set_source_files_properties(
  ${DARE_TEK_CORE} ${DARE_TEK_NET} ${DARE_TEK_UI}
  ${DARE_TEK_TESTS_CORE} ${DARE_TEK_TESTS_NET}
  DIRECTORY ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/tests
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)

# The screen tests share too many private helper names for batches yet
# (a text printer, clocks, fixtures): compiled file by file.
set_target_properties(tests_ui PROPERTIES UNITY_BUILD OFF)
