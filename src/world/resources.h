// Every picture and sound the game keeps for the whole run, and the loader
// that fills them during the splash.
//
// Each sprite sheet has its own handle array, one handle per cell, named
// after its file; families that code selects by number are tables of rows.
// Handles are -1 for a picture that failed to load; arrays of sheets that
// could not be cut keep what they held (zeros at the first start-up), and
// both draw nothing.
#pragma once

constexpr int ROSTER_MEMBER_COUNT = 25;
constexpr int PROLOGUE_CAPTION_COUNT = 7;
constexpr int MENU_LABEL_COUNT = 5;
constexpr int BOSS_ORDER_COUNT = 25;
constexpr int BOSS_ID_COUNT = 30;
constexpr int ATTACK_SOUND_COUNT = 25;
constexpr int SHOT_SOUND_COUNT = 100;
constexpr int STAGE_SOUND_COUNT = 50;
constexpr int HIT_SOUND_COUNT = 3;
constexpr int ENDING_PICTURE_COUNT = 30;

// ---- sprite sheets, in load order ----------------------------------------
extern int sheetTosek[17];  // "gr\tosek.bmp"
extern int sheetVelkra[17];  // "gr\velkra.bmp"
extern int sheetUlvan[17];  // "gr\ulvan.bmp"
extern int sheetKesabo[17];  // "gr\kesabo.bmp"
extern int sheetDorvann[18];  // "gr\dorvann.bmp"
extern int sheetSkelo[17];  // "gr\skelo.bmp"
extern int sheetOmbrit[17];  // "gr\ombrit.bmp"
extern int sheetFask[18];  // "gr\fask.bmp"
extern int sheetPrisk[17];  // "gr\prisk.bmp"
extern int sheetHarveo[17];  // "gr\harveo.bmp"
extern int sheetTolka[17];  // "gr\tolka.bmp"
extern int sheetVub[17];  // "gr\vub.bmp"
extern int sheetZorp16p[17];  // "gr\zorp16p.bmp"
extern int sheetDweska8p[17];  // "gr\dweska8p.bmp"
extern int sheetFalbo[18];  // "gr\falbo.bmp"
extern int sheetNuro[17];  // "gr\nuro.bmp"
extern int sheetPirlax16p[17];  // "gr\pirlax16p.bmp"
extern int sheetVosta[17];  // "gr\vosta.bmp"
extern int sheetLentro[17];  // "gr\lentro.bmp"
extern int sheetBrel[17];  // "gr\brel.bmp"
extern int sheetQuesna[17];  // "gr\quesna.bmp"
extern int sheetUlm[17];  // "gr\ulm.bmp"
extern int sheetDirko9p[17];  // "gr\dirko9p.bmp"
extern int sheetSempra32p[19];  // "gr\sempra32p.bmp"
extern int sheetTivolk5p[17];  // "gr\tivolk5p.bmp"
extern int sheetToumei[1];  // "gr\toumei.bmp"
extern int sheetUlvanzako[17];  // "gr\ulvanzako.bmp"
extern int sheetHaridama[1];  // "gr\haridama.bmp"
extern int sheetKarasu[4];  // "gr\karasu.bmp"
extern int sheetKedama[8][4];
extern int sheetElvo[2];  // "gr\elvo.bmp"
extern int sheetKedamabig[3][4];
extern int sheetKedamam[8][4];
extern int sheetKesh[17];  // "gr\kesh.bmp"
extern int sheetMaidyouseim[8][28];
extern int sheetVartolin[5];  // "gr\vartolin.bmp"
extern int sheetGreveo[17];  // "gr\greveo.bmp"
extern int sheetPlom[17];  // "gr\plom.bmp"
extern int sheetRibbonyouseim[8][28];
extern int sheetTarvik[17];  // "gr\tarvik.bmp"
extern int sheetSnuvel[5];  // "gr\snuvel.bmp"
extern int sheetKobrin[5];  // "gr\kobrin.bmp"
extern int sheetFrix[17];  // "gr\frix.bmp"
extern int sheetDopal[17];  // "gr\dopal.bmp"
extern int sheetMalko[17];  // "gr\malko.bmp"
extern int sheetYuurei[4][4];
extern int sheetYuureibig1[4];  // "gr\yuureibig1.bmp"
extern int sheetYuureibig2[4];  // "gr\yuureibig2.bmp"
extern int sheetSwitch[4];  // "gr\switch.bmp"
extern int sheetSwitchb[4];  // "gr\switchb.bmp"
extern int sheetAkame[2];  // "effect\akame.bmp"
extern int sheetVesp[17];  // "gr\vesp.bmp"
extern int sheetTrodan[5];  // "gr\trodan.bmp"
extern int sheetJalvenor[17];  // "gr\jalvenor.bmp"
extern int sheetPrakel[17];  // "gr\prakel.bmp"
extern int sheetBlockspin[8];  // "block\blockspin.bmp"
extern int sheetBlockkumo[4];  // "block\blockkumo.bmp"
extern int sheetColorblock32[8];  // "block\colorblock32.bmp"
extern int sheetColorblock64[8];  // "block\colorblock64.bmp"
extern int sheetColorblock128[8];  // "block\colorblock128.bmp"
extern int sheetColorblock64b[8];  // "block\colorblock64b.bmp"
extern int sheetColorblock128b[8];  // "block\colorblock128b.bmp"
extern int sheetColorblock64c[8];  // "block\colorblock64c.bmp"
extern int sheetBelt32[16];  // "block\belt32.bmp"
extern int sheetBelt64[16];  // "block\belt64.bmp"
extern int sheetBelt128[16];  // "block\belt128.bmp"
extern int sheetIwa3232[2];  // "block\iwa3232.bmp"
extern int sheetIwa6432[2];  // "block\iwa6432.bmp"
extern int sheetIwa3264[2];  // "block\iwa3264.bmp"
extern int sheetIwa6464[2];  // "block\iwa6464.bmp"
extern int sheetBlock32[8];  // "block\block32.bmp"
extern int sheetBlock64[8];  // "block\block64.bmp"
extern int sheetBlock128[8];  // "block\block128.bmp"
extern int sheetBlock128128[4];  // "block\block128128.bmp"
extern int sheetBlock256128[4];  // "block\block256128.bmp"
extern int sheetBlock25664[4];  // "block\block25664.bmp"
extern int sheetBlock128256[4];  // "block\block128256.bmp"
extern int sheetBlock64256[4];  // "block\block64256.bmp"
extern int sheetBlocks64[16];  // "block\blocks64.bmp"
extern int sheetBlocks96[16];  // "block\blocks96.bmp"
extern int sheetBlocks128[16];  // "block\blocks128.bmp"
extern int sheetBlockh[8];  // "block\blockh.bmp"
extern int sheetBlockhl[4];  // "block\blockhl.bmp"
extern int sheetBlockhk[1];  // "block\blockhk.bmp"
extern int sheetMaruta[2];  // "block\maruta.bmp"
extern int sheetSuujired[10];  // "block\suujired.bmp"
extern int sheetSuujiblue[10];  // "block\suujiblue.bmp"
extern int sheetYajirusired[16];  // "block\yajirusired.bmp"
extern int sheetYajirusiblue[16];  // "block\yajirusiblue.bmp"
extern int sheetKooria[2];  // "block\kooria.bmp"
extern int sheetKoorib[2];  // "block\koorib.bmp"
extern int sheetFurikoa[1];  // "block\furikoa.bmp"
extern int sheetFurikob[1];  // "block\furikob.bmp"
extern int sheetFireloop[32];  // "effect\fireloop.bmp"
extern int sheetBomb[32];  // "effect\bomb.bmp"
extern int sheetAttack[16];  // "effect\attack.bmp"
extern int sheetBlocking[32];  // "effect\blocking.bmp"
extern int sheetAttackz[16];  // "effect\attackz.bmp"
extern int sheetMuzzle[8];  // "effect\muzzle.bmp"
extern int sheetBakudan[16];  // "effect\bakudan.bmp"
extern int sheetUlvanbomb[1];  // "effect\ulvanbomb.bmp"
extern int sheetUlvants[3];  // "effect\ulvants.bmp"
extern int sheetIce[2];  // "effect\ice.bmp"
extern int sheetIcebomb[16];  // "effect\icebomb.bmp"
extern int sheetDaiya[128];  // "effect\daiya.bmp"
extern int sheetIcelong[2];  // "effect\icelong.bmp"
extern int sheetRing[13];  // "effect\ring.bmp"
extern int sheetFireball[32];  // "effect\fireball.bmp"
extern int sheetWaterball[16];  // "effect\waterball.bmp"
extern int sheetKnife[8];  // "effect\knife.bmp"
extern int sheetFaskfire[16];  // "effect\faskfire.bmp"
extern int sheetFaskya[1];  // "effect\faskya.bmp"
extern int sheetYshot[5];  // "effect\yshot.bmp"
extern int sheetYat[5];  // "effect\yat.bmp"
extern int sheetHarvshot[5];  // "effect\harvshot.bmp"
extern int sheetTolkashot[5];  // "effect\tolkashot.bmp"
extern int sheetZorpshot[5];  // "effect\zorpshot.bmp"
extern int sheetToumeishot[1];  // "effect\toumeishot.bmp"
extern int sheetDweskashot[5];  // "effect\dweskashot.bmp"
extern int sheetDwestame[2];  // "effect\dwestame.bmp"
extern int sheetNinnjinn[1];  // "effect\ninnjinn.bmp"
extern int sheetNurored[1];  // "effect\nurored.bmp"
extern int sheetPirlaxshot[9];  // "effect\pirlaxshot.bmp"
extern int sheetVostashot[17];  // "effect\vostashot.bmp"
extern int sheetBigtama[4];  // "effect\bigtama.bmp"
extern int sheetBigtama2[5];  // "effect\bigtama2.bmp"
extern int sheetBigtama3[5];  // "effect\bigtama3.bmp"
extern int sheetBrelshot[16];  // "effect\brelshot.bmp"
extern int sheetUlmshot[8];  // "effect\ulmshot.bmp"
extern int sheetDirkoshot[1];  // "effect\dirkoshot.bmp"
extern int sheetOmikuji[1];  // "effect\omikuji.bmp"
extern int sheetKuji[3];  // "effect\kuji.bmp"
extern int sheetTrelpost[1];  // "effect\trelpost.bmp"
extern int sheetTivolkshot[4];  // "effect\tivolkshot.bmp"
extern int sheetTetunowa[2];  // "effect\tetunowa.bmp"
extern int sheetRstar[16];  // "effect\rstar.bmp"
extern int sheetR2star[16];  // "effect\r2star.bmp"
extern int sheetFuda[4];  // "effect\fuda.bmp"
extern int sheetTamaa[16];  // "effect\tamaa.bmp"
extern int sheetTamab[16];  // "effect\tamab.bmp"
extern int sheetTamac[4];  // "effect\tamac.bmp"
extern int sheetTamad[4];  // "effect\tamad.bmp"
extern int sheetTamae[4];  // "effect\tamae.bmp"
extern int sheetTamaf[4];  // "effect\tamaf.bmp"
extern int sheetTamafire[4];  // "effect\tamafire.bmp"
extern int sheetTamag[4];  // "effect\tamag.bmp"
extern int sheetTamahari[1];  // "effect\tamahari.bmp"
extern int sheetTamaknife[4];  // "effect\tamaknife.bmp"
extern int sheetTamakoori[1];  // "effect\tamakoori.bmp"
extern int sheetTamakunai[4];  // "effect\tamakunai.bmp"
extern int sheetTamamissile[1];  // "effect\tamamissile.bmp"
extern int sheetTamastar[4];  // "effect\tamastar.bmp"
extern int sheetTamayuurei[4];  // "effect\tamayuurei.bmp"
extern int sheetTatumaki[8];  // "effect\tatumaki.bmp"
extern int sheetTamaonnpu[4];  // "effect\tamaonnpu.bmp"
extern int sheetHoming[1];  // "effect\homing.bmp"
extern int sheetSpark[32];  // "effect\spark.bmp"
extern int sheetEleki1[16];  // "effect\eleki1.bmp"
extern int sheetInazuma1[8];  // "effect\inazuma1.bmp"
extern int sheetLazer[4];  // "effect\lazer.bmp"
extern int sheetLazerm[4];  // "effect\lazerm.bmp"
extern int sheetBurner1[16];  // "effect\burner1.bmp"
extern int sheetSpinshot[4];  // "effect\spinshot.bmp"
extern int sheetDamageharim[4];  // "effect\damageharim.bmp"
extern int sheetDamageharib[4];  // "effect\damageharib.bmp"
extern int sheetHarit[1];  // "effect\harit.bmp"
extern int sheetBane[8];  // "effect\bane.bmp"
extern int sheetBanetoumei[8];  // "effect\banetoumei.bmp"
extern int sheetMachinem[3];  // "effect\machinem.bmp"
extern int sheetMachineb[2];  // "effect\machineb.bmp"
extern int sheetWave1[2];  // "effect\wave1.bmp"
extern int sheetWave2[2];  // "effect\wave2.bmp"
extern int sheetWave3[8];  // "effect\wave3.bmp"
extern int sheetWave4[2];  // "effect\wave4.bmp"
extern int sheetWave5[2];  // "effect\wave5.bmp"
extern int sheetWind[32];  // "effect\wind.bmp"
extern int sheetRingswitch[12];  // "effect\ringswitch.bmp"
extern int sheetLife[1];  // "effect\life.bmp"
extern int sheetLifeb[1];  // "effect\lifeb.bmp"
extern int sheetLifec[2];  // "effect\lifec.bmp"
extern int sheetLifed[1];  // "effect\lifed.bmp"
extern int sheetLifem[1];  // "effect\lifem.bmp"
extern int sheetLifemb[1];  // "effect\lifemb.bmp"
extern int sheetBoss[1];  // "effect\boss.bmp"
extern int sheetSukima[15];  // "effect\sukima.bmp"
extern int sheetLitem[1];  // "effect\litem.bmp"
extern int sheetSitem[1];  // "effect\sitem.bmp"
extern int sheetFitem[1];  // "effect\fitem.bmp"
extern int sheetUpitem[1];  // "effect\upitem.bmp"
extern int sheetBlitem[1];  // "effect\blitem.bmp"
extern int sheetBsitem[1];  // "effect\bsitem.bmp"
extern int sheetTitem[4];  // "effect\titem.bmp"
extern int sheetRitem[4];  // "effect\ritem.bmp"
extern int sheetNitem[4];  // "effect\nitem.bmp"
extern int sheetTmitem[4];  // "effect\tmitem.bmp"
extern int sheetRmitem[4];  // "effect\rmitem.bmp"
extern int sheetNmitem[4];  // "effect\nmitem.bmp"
extern int sheetItemlm[20];  // "effect\itemlm.bmp"
extern int sheetItemlb[20];  // "effect\itemlb.bmp"
extern int sheetItemsm[20];  // "effect\itemsm.bmp"
extern int sheetItemsb[20];  // "effect\itemsb.bmp"
extern int sheetItemrm[20];  // "effect\itemrm.bmp"
extern int sheetItemrb[20];  // "effect\itemrb.bmp"
extern int sheetItem1up[20];  // "effect\item1up.bmp"
extern int sheetItemf[20];  // "effect\itemf.bmp"
extern int sheetTakara[4];  // "effect\takara.bmp"
extern int sheetDoor[4][8];
extern int sheetDoorback[1];  // "effect\doorback.bmp"
extern int sheetColorhalf[2];  // "effect\colorhalf.bmp"
extern int sheetColorhalft[2];  // "effect\colorhalft.bmp"
extern int sheetRank[1];  // "effect\rank.bmp"
extern int sheetRankabcd[5];  // "effect\rankabcd.bmp"
extern int sheetStagem[1];  // "effect\stagem.bmp"
extern int sheetStarsm[1];  // "effect\starsm.bmp"
extern int sheetName[50];  // "effect\name.bmp"
extern int sheetNou[25];  // "effect\nou.bmp"
extern int sheetSetu[25];  // "effect\setu.bmp"
extern int sheetCharawindow[26];  // "effect\charawindow.bmp"
extern int sheetCharawin[11];  // "effect\charawin.bmp"
extern int sheetItemwin[1];  // "effect\itemwin.bmp"
extern int sheetPlayerwin[2];  // "effect\playerwin.bmp"
extern int sheetPlayerwin2[2];  // "effect\playerwin2.bmp"
extern int sheetPlayer12[8];  // "effect\player12.bmp"
extern int sheetToutatu[4];  // "effect\toutatu.bmp"
extern int sheetNumber[48];  // "effect\number.bmp"
extern int sheetNumberm[48];  // "effect\numberm.bmp"
extern int sheetNumberb[10];  // "effect\numberb.bmp"
extern int sheetTenn[1];  // "effect\tenn.bmp"
extern int sheet1up[1];  // "effect\1up.bmp"
extern int sheetStage[1];  // "effect\stage.bmp"
extern int sheetStars[15];  // "effect\stars.bmp"
extern int sheetGameover[1];  // "effect\gameover.bmp"
extern int sheetTitle[1];  // "title\title.bmp"
extern int sheetTitlehaik[1];  // "title\titlehaik.bmp"
extern int sheetTitlehaikkumo[1];  // "title\titlehaikkumo.bmp"
extern int sheetMenu[5];  // "title\menu.bmp"
extern int sheetOnnmyou[1];  // "title\onnmyou.bmp"
extern int sheetVol[1];  // "title\vol.bmp"
extern int sheetVolp[1];  // "title\volp.bmp"
extern int sheetTitleya[2];  // "title\titleya.bmp"
extern int sheetMedal[3];  // "title\medal.bmp"
extern int sheetExdata[2];  // "title\exdata.bmp"
extern int sheetHatena[1];  // "title\hatena.bmp"
extern int sheetLevels[4];  // "title\levels.bmp"
extern int sheetMedaldata[79];  // "title\medaldata.bmp"
extern int sheetTasseiritu[2];  // "title\tasseiritu.bmp"
extern int sheetLevel[4];  // "title\level.bmp"
extern int sheetLevelmenu[4];  // "title\levelmenu.bmp"
extern int sheetFile[1];  // "title\file.bmp"
extern int sheetFilen[1];  // "title\filen.bmp"
extern int sheetFacet[25];  // "title\facet.bmp"
extern int sheetNewgame[1];  // "title\newgame.bmp"
extern int sheetDelete[1];  // "title\delete.bmp"
extern int sheetWhitelight[1];  // "title\whitelight.bmp"
extern int sheetPadmenu[8];  // "title\padmenu.bmp"
extern int sheetPadmenu2[8];  // "title\padmenu2.bmp"
extern int sheetOptionmenu[12];  // "title\optionmenu.bmp"
extern int sheetPadnum[20];  // "title\padnum.bmp"
extern int sheetPad[2];  // "title\pad.bmp"
extern int sheetHprp[4];  // "effect\hprp.bmp"
extern int menuLabels[MENU_LABEL_COUNT];                // "effect\hozonn.bmp"
extern int sheetStaff[6];                              // "title\staff.bmp"
extern int sheetThank[2];                              // "title\thank.bmp"
extern int prologueCaptions[PROLOGUE_CAPTION_COUNT];   // "title\op.bmp", 7 strips

// ---- whole pictures ------------------------------------------------------
extern int memberPortraits[ROSTER_MEMBER_COUNT];   // "title\<member>p.bmp"
extern int nakamaniPicture;                       // "title\nakamani.bmp"
extern int oshimaiPicture;                        // "title\oshimai.bmp"
extern int prologuePicture;                       // "title\opening.bmp"
extern int transitionScreen;                      // capture of the last world frame
extern int darknessScreen;                        // work picture of dark rooms
// The ending's slides; the last boss's body loads the flash pictures into 0..21.
extern int endingPictures[ENDING_PICTURE_COUNT];
extern int endingFinalPicture;                    // "title\endt.bmp", -1 until loaded

// ---- sounds ("sddata\<name>.wav"); unloaded entries are 0 and play nothing
extern int attackSounds[ATTACK_SOUND_COUNT];
extern int shotSounds[SHOT_SOUND_COUNT];
extern int stageSounds[STAGE_SOUND_COUNT];
extern int damage0Sound;
extern int hitSounds[HIT_SOUND_COUNT];   // hit0, hit1, hit2 by the melee hit kind
extern int bomb0Sound;
extern int shothit0Sound;
extern int shield0Sound;
extern int selectSound;
extern int cancelSound;
extern int decideSound;
extern int closeSound;
extern int fullSound;
extern int sitemSound;
extern int rritemSound;
extern int rtitemSound;
extern int upitemSound;
extern int litemSound;
extern int nakamaSound;
extern int openSound;
extern int deadSound;
extern int bossupSound;
extern int switchonSound;
extern int bossCrashSound;
extern int countSound;

// ---- boss tables -----------------------------------------------------------
struct PortraitPlacement {
  int x = 0;
  int y = 0;
  int mirrored = 0;
};

// The boss ids in the order of the practice menu.
extern int bossOrder[BOSS_ORDER_COUNT];
extern int bossOrderCount;
// Four two-digit levels by boss id, difficulty 0 in the highest pair.
extern int bossLevelCodes[BOSS_ID_COUNT];
extern int bossLevels[BOSS_ID_COUNT][4];
extern PortraitPlacement portraitPlacement[ROSTER_MEMBER_COUNT];

// What the last LoadAllResources did; loads that failed left -1 (pictures,
// sounds) or an untouched array (sheets).
struct ResourceStats {
  int sheetsLoaded = 0;
  int sheetsFailed = 0;
  int cellsLoaded = 0;
  int picturesLoaded = 0;   // whole pictures (the two work pictures not counted)
  int picturesFailed = 0;
  int soundsLoaded = 0;
  int soundsFailed = 0;
};
extern ResourceStats resourceStats;

enum ResourceKind { RESOURCE_PICTURE, RESOURCE_SOUND };
// Told of every file LoadAllResources or a room begin could not load (a sheet
// or picture, a sound, a room's backgrounds and block map); null (the default) tells nobody. Start-up reports them.
using ResourceFailureObserver = void (*)(const char* file, ResourceKind kind);
void SetResourceFailureObserver(ResourceFailureObserver observer);
// Tells the observer of a file that did not load (room begin's pictures too).
void TellResourceFailure(const char* file, ResourceKind kind);

// Fills the boss tables; the first step of LoadAllResources.
void InitBossTables();
// Loads every sheet, picture and sound, and makes the two work pictures.
void LoadAllResources();
// Calls `apply` with every sound-effect handle the loading fills, in the
// order attackSounds, shotSounds, stageSounds (all entries, loaded or not),
// then the single sounds from "sddata\damage0.wav" to "sddata\count.wav".
void ForEachSoundEffect(void (*apply)(int handle));
// How many times LoadAllResources has run in this process.
int ResourceLoadCount();
// The cells of its sheet from `cell` on (the cell itself and those after it
// in the same sheet, or row of a family); 0 for null or a pointer into no
// sheet. The drawing helpers draw no frame beyond it.
int SheetCellsFrom(const int* cell);
