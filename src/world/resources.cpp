/*
 * Declares the handle arrays for every sprite sheet, whole picture and sound, and fills them in a
 * single pass through LoadAllResources. Sheets are cut by tables that give the file, the cell
 * count, the grid and the cell size. After each cut, a mask can free chosen cells of that sheet.
 * Pictures and sounds are loaded by name. Successes and failures are counted in resourceStats, and
 * each failure is passed to an optional observer. The same tables drive ForEachSoundEffect and
 * SheetCellsFrom. InitBossTables fills the boss order, the boss levels and the portrait offsets
 * from constants.
 */
#include "world/resources.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <iterator>

#include "platform/kit.h"
#include "world/room_map.h"

// ---- sprite sheets -----------------------------------------------------------
int sheetTosek[17];
// Like sheetTosek above it, this sheet has 17 cells of 128 px squares cut from an 8 x 3 grid. The
// third row therefore gives only one cell.
int sheetVelkra[17];
int sheetUlvan[17];
int sheetKesabo[17];
// This sheet has 18 cells, one more than the usual 17, and its table entry cuts all 18 from the
// same 8 x 3 grid.
int sheetDorvann[18];
int sheetSkelo[17];
int sheetOmbrit[17];
int sheetFask[18];
int sheetPrisk[17];
int sheetHarveo[17];
int sheetTolka[17];
int sheetVub[17];
int sheetZorp16p[17];
int sheetDweska8p[17];
int sheetFalbo[18];
int sheetNuro[17];
int sheetPirlax16p[17];
int sheetVosta[17];
int sheetLentro[17];
int sheetBrel[17];
int sheetQuesna[17];
int sheetUlm[17];
int sheetDirko9p[17];
// This sheet has 19 cells, cut from an 8 x 3 grid.
int sheetSempra32p[19];
int sheetTivolk5p[17];
int sheetToumei[1];
int sheetUlvanzako[17];
int sheetHaridama[1];
int sheetKarasu[4];
// Eight files with one row of four cells each. Each row is cut by its own table entry and is its
// own span in SheetCellsFrom.
int sheetKedama[8][4];
int sheetElvo[2];
int sheetKedamabig[3][4];
int sheetKedamam[8][4];
int sheetKesh[17];
// Eight sheets of 28 cells lie back to back, so a cell release can step from one sheet to the next
// with a stride of 28.
int sheetMaidyouseim[8][28];
// Only 5 cells are cut from a grid 8 wide and 1 high, so the cut stops after the fifth cell.
int sheetVartolin[5];
int sheetGreveo[17];
int sheetPlom[17];
// Laid out like sheetMaidyouseim: eight sheets of 28 cells, released as a family.
int sheetRibbonyouseim[8][28];
int sheetTarvik[17];
int sheetSnuvel[5];
int sheetKobrin[5];
int sheetFrix[17];
int sheetDopal[17];
int sheetMalko[17];
int sheetYuurei[4][4];
int sheetYuureibig1[4];
int sheetYuureibig2[4];
int sheetSwitch[4];
int sheetSwitchb[4];
int sheetAkame[2];
int sheetVesp[17];
int sheetTrodan[5];
int sheetJalvenor[17];
int sheetPrakel[17];
int sheetBlockspin[8];
int sheetBlockkumo[4];
int sheetColorblock32[8];
int sheetColorblock64[8];
int sheetColorblock128[8];
int sheetColorblock64b[8];
int sheetColorblock128b[8];
int sheetColorblock64c[8];
// A single column: 16 rows of one 32 x 32 cell each.
int sheetBelt32[16];
int sheetBelt64[16];
int sheetBelt128[16];
int sheetIwa3232[2];
int sheetIwa6432[2];
int sheetIwa3264[2];
int sheetIwa6464[2];
int sheetBlock32[8];
int sheetBlock64[8];
int sheetBlock128[8];
int sheetBlock128128[4];
int sheetBlock256128[4];
int sheetBlock25664[4];
int sheetBlock128256[4];
int sheetBlock64256[4];
int sheetBlocks64[16];
int sheetBlocks96[16];
int sheetBlocks128[16];
int sheetBlockh[8];
int sheetBlockhl[4];
// A single cell 16 px wide and 480 px high.
int sheetBlockhk[1];
int sheetMaruta[2];
int sheetSuujired[10];
int sheetSuujiblue[10];
int sheetYajirusired[16];
int sheetYajirusiblue[16];
int sheetKooria[2];
int sheetKoorib[2];
int sheetFurikoa[1];
int sheetFurikob[1];
int sheetFireloop[32];
int sheetBomb[32];
int sheetAttack[16];
int sheetBlocking[32];
int sheetAttackz[16];
int sheetMuzzle[8];
int sheetBakudan[16];
int sheetUlvanbomb[1];
int sheetUlvants[3];
int sheetIce[2];
int sheetIcebomb[16];
// The largest sheet: 128 cells of 96 x 32 from an 8 x 16 grid.
int sheetDaiya[128];
int sheetIcelong[2];
// 13 cells of a 4 x 4 grid, so the last three grid positions are not cut.
int sheetRing[13];
int sheetFireball[32];
int sheetWaterball[16];
int sheetKnife[8];
int sheetFaskfire[16];
int sheetFaskya[1];
int sheetYshot[5];
int sheetYat[5];
int sheetHarvshot[5];
int sheetTolkashot[5];
int sheetZorpshot[5];
int sheetToumeishot[1];
int sheetDweskashot[5];
int sheetDwestame[2];
int sheetNinnjinn[1];
int sheetNurored[1];
int sheetPirlaxshot[9];
int sheetVostashot[17];
int sheetBigtama[4];
int sheetBigtama2[5];
int sheetBigtama3[5];
int sheetBrelshot[16];
int sheetUlmshot[8];
int sheetDirkoshot[1];
int sheetOmikuji[1];
int sheetKuji[3];
int sheetTrelpost[1];
int sheetTivolkshot[4];
int sheetTetunowa[2];
int sheetRstar[16];
int sheetR2star[16];
int sheetFuda[4];
int sheetTamaa[16];
int sheetTamab[16];
int sheetTamac[4];
int sheetTamad[4];
int sheetTamae[4];
int sheetTamaf[4];
int sheetTamafire[4];
int sheetTamag[4];
int sheetTamahari[1];
int sheetTamaknife[4];
int sheetTamakoori[1];
int sheetTamakunai[4];
int sheetTamamissile[1];
int sheetTamastar[4];
int sheetTamayuurei[4];
int sheetTatumaki[8];
int sheetTamaonnpu[4];
int sheetHoming[1];
int sheetSpark[32];
int sheetEleki1[16];
int sheetInazuma1[8];
// Four cells, each 832 x 64, stacked one per row.
int sheetLazer[4];
int sheetLazerm[4];
int sheetBurner1[16];
int sheetSpinshot[4];
int sheetDamageharim[4];
int sheetDamageharib[4];
int sheetHarit[1];
int sheetBane[8];
int sheetBanetoumei[8];
int sheetMachinem[3];
int sheetMachineb[2];
int sheetWave1[2];
int sheetWave2[2];
int sheetWave3[8];
int sheetWave4[2];
int sheetWave5[2];
int sheetWind[32];
int sheetRingswitch[12];
int sheetLife[1];
int sheetLifeb[1];
int sheetLifec[2];
int sheetLifed[1];
int sheetLifem[1];
int sheetLifemb[1];
int sheetBoss[1];
int sheetSukima[15];
int sheetLitem[1];
int sheetSitem[1];
int sheetFitem[1];
int sheetUpitem[1];
int sheetBlitem[1];
int sheetBsitem[1];
int sheetTitem[4];
int sheetRitem[4];
int sheetNitem[4];
int sheetTmitem[4];
int sheetRmitem[4];
int sheetNmitem[4];
int sheetItemlm[20];
int sheetItemlb[20];
int sheetItemsm[20];
int sheetItemsb[20];
int sheetItemrm[20];
int sheetItemrb[20];
int sheetItem1up[20];
int sheetItemf[20];
int sheetTakara[4];
// Four sheets, doora to doord, with 8 cells each, cut as separate spans.
int sheetDoor[4][8];
int sheetDoorback[1];
int sheetColorhalf[2];
int sheetColorhalft[2];
int sheetRank[1];
int sheetRankabcd[5];
int sheetStagem[1];
int sheetStarsm[1];
int sheetName[50];
int sheetNou[25];
int sheetSetu[25];
int sheetCharawindow[26];
int sheetCharawin[11];
int sheetItemwin[1];
int sheetPlayerwin[2];
int sheetPlayerwin2[2];
int sheetPlayer12[8];
int sheetToutatu[4];
// 12 digit columns by 4 colour-set rows. DigitCell in number_drawing indexes this layout as row *
// 12 + digit.
int sheetNumber[48];
// The same 12 x 4 layout as sheetNumber, with 16 px cells.
int sheetNumberm[48];
// A single row with the ten digits 0 to 9, which DrawAreaNumber indexes by the digit itself.
int sheetNumberb[10];
int sheetTenn[1];
int sheet1up[1];
int sheetStage[1];
int sheetStars[15];
int sheetGameover[1];
int sheetTitle[1];
int sheetTitlehaik[1];
int sheetTitlehaikkumo[1];
int sheetMenu[5];
int sheetOnnmyou[1];
int sheetVol[1];
int sheetVolp[1];
int sheetTitleya[2];
int sheetMedal[3];
int sheetExdata[2];
int sheetHatena[1];
int sheetLevels[4];
// 79 cells of a 4 x 20 grid, one short of the full 80.
int sheetMedaldata[79];
int sheetTasseiritu[2];
int sheetLevel[4];
int sheetLevelmenu[4];
int sheetFile[1];
int sheetFilen[1];
int sheetFacet[25];
int sheetNewgame[1];
int sheetDelete[1];
int sheetWhitelight[1];
int sheetPadmenu[8];
int sheetPadmenu2[8];
int sheetOptionmenu[12];
int sheetPadnum[20];
int sheetPad[2];
int sheetHprp[4];
int sheetStaff[6];
int sheetThank[2];
// Filled among the sheets from effect\hozonn.bmp, which is cut into 5 cells.
int menuLabels[MENU_LABEL_COUNT];
// Each entry starts at -1 and is filled by the last sheet cut, title\op.bmp, in step 6.
int prologueCaptions[PROLOGUE_CAPTION_COUNT] = {-1, -1, -1, -1, -1, -1, -1};

// ---- whole pictures ------------------------------------------------------------
int memberPortraits[ROSTER_MEMBER_COUNT];
// Whole pictures start at -1, the value LoadGraph returns on failure, so a picture that was never
// loaded reads the same as one that failed.
int nakamaniPicture = -1;
int oshimaiPicture = -1;
int prologuePicture = -1;
int transitionScreen = -1;
int darknessScreen = -1;
// Zero-filled, and not loaded by LoadAllResources.
int endingPictures[ENDING_PICTURE_COUNT] = {};
int endingFinalPicture = -1;

// ---- sounds --------------------------------------------------------------------
int attackSounds[ATTACK_SOUND_COUNT];
// Entries 13 to 24 are skipped by the loader and keep the 0 of static storage.
int shotSounds[SHOT_SOUND_COUNT];
// Twenty sounds in STAGE_SOUND_FILES order. The projectile collision plays entries 3 and 4.
int stageSounds[STAGE_SOUND_COUNT];
int damage0Sound;
int hitSounds[HIT_SOUND_COUNT];
int bomb0Sound;
int shothit0Sound;
int shield0Sound;
int selectSound;
int cancelSound;
int decideSound;
int closeSound;
int fullSound;
int sitemSound;
int rritemSound;
int rtitemSound;
int upitemSound;
int litemSound;
int nakamaSound;
int openSound;
int deadSound;
int bossupSound;
int switchonSound;
int bossCrashSound;
int countSound;

// ---- boss tables -----------------------------------------------------------------
int bossOrder[BOSS_ORDER_COUNT] = {10, 2,  11, 3,  4,  5,  6,  7,  12, 14, 20, 8, 9,
                                   15, 16, 17, 18, 19, 21, 22, 25, 23, 24, 26, 13};
int bossOrderCount = BOSS_ORDER_COUNT;
// Each code packs four two-digit levels and is unpacked into bossLevels.
int bossLevelCodes[BOSS_ID_COUNT];
int bossLevels[BOSS_ID_COUNT][4];
// Members that the placements table does not list keep their zero initialisation.
PortraitPlacement portraitPlacement[ROSTER_MEMBER_COUNT];

// Cleared at the start of each LoadAllResources, so it describes only the latest load.
ResourceStats resourceStats;

namespace {

// Incremented once per LoadAllResources call.
int loadCount = 0;

// One LoadDivGraph cut: cells are taken left to right, row by row, each cellW x cellH, into
// handles. When perRow x rows is larger than cells, the cut stops early.
struct SheetLoad {
  const char* file;
  int cells;
  // Cells across the grid. It can exceed cells, as in the 8-wide, one-row grid that gives 5 cells.
  int perRow;
  // Rows of the grid. For sheets with one cell per row, this equals cells.
  int rows;
  int cellW;
  int cellH;
  // Must hold at least cells ints. Its address is also the key that a cell release and a sheet
  // span use.
  int* handles;
};

// Steps 2 to 5 of the load: the sheets of gr, block, effect and title.
const SheetLoad sheetLoads[] = {
    {"gr\\tosek.bmp", 17, 8, 3, 128, 128, sheetTosek},
    {"gr\\velkra.bmp", 17, 8, 3, 128, 128, sheetVelkra},
    {"gr\\ulvan.bmp", 17, 8, 3, 128, 128, sheetUlvan},
    {"gr\\kesabo.bmp", 17, 8, 3, 128, 128, sheetKesabo},
    {"gr\\dorvann.bmp", 18, 8, 3, 128, 128, sheetDorvann},
    {"gr\\skelo.bmp", 17, 8, 3, 128, 128, sheetSkelo},
    {"gr\\ombrit.bmp", 17, 8, 3, 128, 128, sheetOmbrit},
    {"gr\\fask.bmp", 18, 8, 3, 128, 128, sheetFask},
    {"gr\\prisk.bmp", 17, 8, 3, 128, 128, sheetPrisk},
    {"gr\\harveo.bmp", 17, 8, 3, 128, 128, sheetHarveo},
    {"gr\\tolka.bmp", 17, 8, 3, 128, 128, sheetTolka},
    {"gr\\vub.bmp", 17, 8, 3, 128, 128, sheetVub},
    {"gr\\zorp16p.bmp", 17, 8, 3, 128, 128, sheetZorp16p},
    {"gr\\dweska8p.bmp", 17, 8, 3, 128, 128, sheetDweska8p},
    {"gr\\falbo.bmp", 18, 8, 3, 128, 128, sheetFalbo},
    {"gr\\nuro.bmp", 17, 8, 3, 128, 128, sheetNuro},
    {"gr\\pirlax16p.bmp", 17, 8, 3, 128, 128, sheetPirlax16p},
    {"gr\\vosta.bmp", 17, 8, 3, 128, 128, sheetVosta},
    {"gr\\lentro.bmp", 17, 8, 3, 128, 128, sheetLentro},
    {"gr\\brel.bmp", 17, 8, 3, 128, 128, sheetBrel},
    {"gr\\quesna.bmp", 17, 8, 3, 128, 128, sheetQuesna},
    {"gr\\ulm.bmp", 17, 8, 3, 128, 128, sheetUlm},
    {"gr\\dirko9p.bmp", 17, 8, 3, 128, 128, sheetDirko9p},
    {"gr\\sempra32p.bmp", 19, 8, 3, 128, 128, sheetSempra32p},
    {"gr\\tivolk5p.bmp", 17, 8, 3, 128, 128, sheetTivolk5p},
    {"gr\\toumei.bmp", 1, 1, 1, 32, 32, sheetToumei},
    {"gr\\ulvanzako.bmp", 17, 8, 3, 128, 128, sheetUlvanzako},
    {"gr\\haridama.bmp", 1, 1, 1, 64, 64, sheetHaridama},
    {"gr\\karasu.bmp", 4, 4, 1, 128, 128, sheetKarasu},
    {"gr\\kedama1.bmp", 4, 4, 1, 64, 64, sheetKedama[0]},
    {"gr\\kedama2.bmp", 4, 4, 1, 64, 64, sheetKedama[1]},
    {"gr\\kedama3.bmp", 4, 4, 1, 64, 64, sheetKedama[2]},
    {"gr\\kedama4.bmp", 4, 4, 1, 64, 64, sheetKedama[3]},
    {"gr\\kedama5.bmp", 4, 4, 1, 64, 64, sheetKedama[4]},
    {"gr\\kedama6.bmp", 4, 4, 1, 64, 64, sheetKedama[5]},
    {"gr\\kedama7.bmp", 4, 4, 1, 64, 64, sheetKedama[6]},
    {"gr\\kedama8.bmp", 4, 4, 1, 64, 64, sheetKedama[7]},
    {"gr\\elvo.bmp", 2, 2, 1, 128, 128, sheetElvo},
    {"gr\\kedamabig1.bmp", 4, 4, 1, 128, 128, sheetKedamabig[0]},
    {"gr\\kedamabig2.bmp", 4, 4, 1, 128, 128, sheetKedamabig[1]},
    {"gr\\kedamabig3.bmp", 4, 4, 1, 128, 128, sheetKedamabig[2]},
    {"gr\\kedamam1.bmp", 4, 4, 1, 32, 32, sheetKedamam[0]},
    {"gr\\kedamam2.bmp", 4, 4, 1, 32, 32, sheetKedamam[1]},
    {"gr\\kedamam3.bmp", 4, 4, 1, 32, 32, sheetKedamam[2]},
    {"gr\\kedamam4.bmp", 4, 4, 1, 32, 32, sheetKedamam[3]},
    {"gr\\kedamam5.bmp", 4, 4, 1, 32, 32, sheetKedamam[4]},
    {"gr\\kedamam6.bmp", 4, 4, 1, 32, 32, sheetKedamam[5]},
    {"gr\\kedamam7.bmp", 4, 4, 1, 32, 32, sheetKedamam[6]},
    {"gr\\kedamam8.bmp", 4, 4, 1, 32, 32, sheetKedamam[7]},
    {"gr\\kesh.bmp", 17, 8, 3, 128, 128, sheetKesh},
    {"gr\\maidyouseim1.bmp", 28, 8, 4, 64, 64, sheetMaidyouseim[0]},
    {"gr\\maidyouseim2.bmp", 28, 8, 4, 64, 64, sheetMaidyouseim[1]},
    {"gr\\maidyouseim3.bmp", 28, 8, 4, 64, 64, sheetMaidyouseim[2]},
    {"gr\\maidyouseim4.bmp", 28, 8, 4, 64, 64, sheetMaidyouseim[3]},
    {"gr\\maidyouseim5.bmp", 28, 8, 4, 64, 64, sheetMaidyouseim[4]},
    {"gr\\maidyouseim6.bmp", 28, 8, 4, 64, 64, sheetMaidyouseim[5]},
    {"gr\\maidyouseim7.bmp", 28, 8, 4, 64, 64, sheetMaidyouseim[6]},
    {"gr\\maidyouseim8.bmp", 28, 8, 4, 64, 64, sheetMaidyouseim[7]},
    {"gr\\vartolin.bmp", 5, 8, 1, 128, 128, sheetVartolin},
    {"gr\\greveo.bmp", 17, 8, 3, 128, 128, sheetGreveo},
    {"gr\\plom.bmp", 17, 8, 3, 128, 128, sheetPlom},
    {"gr\\ribbonyouseim1.bmp", 28, 8, 4, 64, 64, sheetRibbonyouseim[0]},
    {"gr\\ribbonyouseim2.bmp", 28, 8, 4, 64, 64, sheetRibbonyouseim[1]},
    {"gr\\ribbonyouseim3.bmp", 28, 8, 4, 64, 64, sheetRibbonyouseim[2]},
    {"gr\\ribbonyouseim4.bmp", 28, 8, 4, 64, 64, sheetRibbonyouseim[3]},
    {"gr\\ribbonyouseim5.bmp", 28, 8, 4, 64, 64, sheetRibbonyouseim[4]},
    {"gr\\ribbonyouseim6.bmp", 28, 8, 4, 64, 64, sheetRibbonyouseim[5]},
    {"gr\\ribbonyouseim7.bmp", 28, 8, 4, 64, 64, sheetRibbonyouseim[6]},
    {"gr\\ribbonyouseim8.bmp", 28, 8, 4, 64, 64, sheetRibbonyouseim[7]},
    {"gr\\tarvik.bmp", 17, 8, 3, 128, 128, sheetTarvik},
    {"gr\\snuvel.bmp", 5, 8, 1, 128, 128, sheetSnuvel},
    {"gr\\kobrin.bmp", 5, 8, 1, 128, 128, sheetKobrin},
    {"gr\\frix.bmp", 17, 8, 3, 128, 128, sheetFrix},
    {"gr\\dopal.bmp", 17, 8, 3, 128, 128, sheetDopal},
    {"gr\\malko.bmp", 17, 8, 3, 128, 128, sheetMalko},
    {"gr\\yuurei1.bmp", 4, 4, 1, 64, 64, sheetYuurei[0]},
    {"gr\\yuurei2.bmp", 4, 4, 1, 64, 64, sheetYuurei[1]},
    {"gr\\yuurei3.bmp", 4, 4, 1, 64, 64, sheetYuurei[2]},
    {"gr\\yuurei4.bmp", 4, 4, 1, 64, 64, sheetYuurei[3]},
    {"gr\\yuureibig1.bmp", 4, 4, 1, 128, 128, sheetYuureibig1},
    {"gr\\yuureibig2.bmp", 4, 4, 1, 128, 128, sheetYuureibig2},
    {"gr\\switch.bmp", 4, 4, 1, 128, 128, sheetSwitch},
    {"gr\\switchb.bmp", 4, 4, 1, 128, 128, sheetSwitchb},
    {"effect\\akame.bmp", 2, 2, 1, 128, 128, sheetAkame},
    {"gr\\vesp.bmp", 17, 8, 3, 128, 128, sheetVesp},
    {"gr\\trodan.bmp", 5, 8, 1, 128, 128, sheetTrodan},
    {"gr\\jalvenor.bmp", 17, 8, 3, 128, 128, sheetJalvenor},
    {"gr\\prakel.bmp", 17, 8, 3, 128, 128, sheetPrakel},
    {"block\\blockspin.bmp", 8, 2, 4, 64, 32, sheetBlockspin},
    {"block\\blockkumo.bmp", 4, 4, 1, 64, 32, sheetBlockkumo},
    {"block\\colorblock32.bmp", 8, 2, 4, 32, 32, sheetColorblock32},
    {"block\\colorblock64.bmp", 8, 2, 4, 64, 32, sheetColorblock64},
    {"block\\colorblock128.bmp", 8, 2, 4, 128, 32, sheetColorblock128},
    {"block\\colorblock64b.bmp", 8, 4, 2, 32, 64, sheetColorblock64b},
    {"block\\colorblock128b.bmp", 8, 8, 1, 32, 128, sheetColorblock128b},
    {"block\\colorblock64c.bmp", 8, 4, 2, 64, 64, sheetColorblock64c},
    {"block\\belt32.bmp", 16, 1, 16, 32, 32, sheetBelt32},
    {"block\\belt64.bmp", 16, 1, 16, 64, 32, sheetBelt64},
    {"block\\belt128.bmp", 16, 1, 16, 128, 32, sheetBelt128},
    {"block\\iwa3232.bmp", 2, 2, 1, 32, 32, sheetIwa3232},
    {"block\\iwa6432.bmp", 2, 2, 1, 64, 32, sheetIwa6432},
    {"block\\iwa3264.bmp", 2, 2, 1, 32, 64, sheetIwa3264},
    {"block\\iwa6464.bmp", 2, 2, 1, 64, 64, sheetIwa6464},
    {"block\\block32.bmp", 8, 2, 4, 32, 32, sheetBlock32},
    {"block\\block64.bmp", 8, 2, 4, 64, 32, sheetBlock64},
    {"block\\block128.bmp", 8, 2, 4, 128, 32, sheetBlock128},
    {"block\\block128128.bmp", 4, 4, 1, 128, 128, sheetBlock128128},
    {"block\\block256128.bmp", 4, 4, 1, 256, 128, sheetBlock256128},
    {"block\\block25664.bmp", 4, 4, 1, 256, 64, sheetBlock25664},
    {"block\\block128256.bmp", 4, 4, 1, 128, 256, sheetBlock128256},
    {"block\\block64256.bmp", 4, 4, 1, 64, 256, sheetBlock64256},
    {"block\\blocks64.bmp", 16, 2, 8, 64, 32, sheetBlocks64},
    {"block\\blocks96.bmp", 16, 2, 8, 96, 32, sheetBlocks96},
    {"block\\blocks128.bmp", 16, 2, 8, 128, 32, sheetBlocks128},
    {"block\\blockh.bmp", 8, 2, 4, 64, 32, sheetBlockh},
    {"block\\blockhl.bmp", 4, 1, 4, 128, 32, sheetBlockhl},
    {"block\\blockhk.bmp", 1, 1, 1, 16, 480, sheetBlockhk},
    {"block\\maruta.bmp", 2, 1, 2, 64, 32, sheetMaruta},
    {"block\\suujired.bmp", 10, 1, 10, 64, 32, sheetSuujired},
    {"block\\suujiblue.bmp", 10, 1, 10, 64, 32, sheetSuujiblue},
    {"block\\yajirusired.bmp", 16, 4, 4, 32, 32, sheetYajirusired},
    {"block\\yajirusiblue.bmp", 16, 4, 4, 32, 32, sheetYajirusiblue},
    {"block\\kooria.bmp", 2, 2, 1, 64, 64, sheetKooria},
    {"block\\koorib.bmp", 2, 2, 1, 64, 64, sheetKoorib},
    {"block\\furikoa.bmp", 1, 1, 1, 64, 64, sheetFurikoa},
    {"block\\furikob.bmp", 1, 1, 1, 16, 512, sheetFurikob},
    {"effect\\fireloop.bmp", 32, 8, 4, 128, 128, sheetFireloop},
    {"effect\\bomb.bmp", 32, 8, 4, 128, 128, sheetBomb},
    {"effect\\attack.bmp", 16, 4, 4, 96, 96, sheetAttack},
    {"effect\\blocking.bmp", 32, 4, 8, 64, 64, sheetBlocking},
    {"effect\\attackz.bmp", 16, 4, 4, 96, 96, sheetAttackz},
    {"effect\\muzzle.bmp", 8, 4, 2, 32, 32, sheetMuzzle},
    {"effect\\bakudan.bmp", 16, 4, 4, 128, 128, sheetBakudan},
    {"effect\\ulvanbomb.bmp", 1, 1, 1, 64, 64, sheetUlvanbomb},
    {"effect\\ulvants.bmp", 3, 3, 1, 128, 128, sheetUlvants},
    {"effect\\ice.bmp", 2, 2, 1, 64, 64, sheetIce},
    {"effect\\icebomb.bmp", 16, 4, 4, 128, 128, sheetIcebomb},
    {"effect\\daiya.bmp", 128, 8, 16, 96, 32, sheetDaiya},
    {"effect\\icelong.bmp", 2, 2, 1, 128, 128, sheetIcelong},
    {"effect\\ring.bmp", 13, 4, 4, 160, 128, sheetRing},
    {"effect\\fireball.bmp", 32, 4, 8, 80, 64, sheetFireball},
    {"effect\\waterball.bmp", 16, 4, 4, 96, 64, sheetWaterball},
    {"effect\\knife.bmp", 8, 4, 2, 128, 64, sheetKnife},
    {"effect\\faskfire.bmp", 16, 8, 2, 64, 32, sheetFaskfire},
    {"effect\\faskya.bmp", 1, 1, 1, 256, 128, sheetFaskya},
    {"effect\\yshot.bmp", 5, 5, 1, 64, 64, sheetYshot},
    {"effect\\yat.bmp", 5, 5, 1, 128, 128, sheetYat},
    {"effect\\harvshot.bmp", 5, 1, 5, 192, 64, sheetHarvshot},
    {"effect\\tolkashot.bmp", 5, 1, 5, 96, 32, sheetTolkashot},
    {"effect\\zorpshot.bmp", 5, 1, 5, 192, 64, sheetZorpshot},
    {"effect\\toumeishot.bmp", 1, 1, 1, 4, 4, sheetToumeishot},
    {"effect\\dweskashot.bmp", 5, 1, 5, 256, 32, sheetDweskashot},
    {"effect\\dwestame.bmp", 2, 2, 1, 256, 256, sheetDwestame},
    {"effect\\ninnjinn.bmp", 1, 1, 1, 64, 32, sheetNinnjinn},
    {"effect\\nurored.bmp", 1, 1, 1, 128, 128, sheetNurored},
    {"effect\\pirlaxshot.bmp", 9, 1, 9, 128, 32, sheetPirlaxshot},
    {"effect\\vostashot.bmp", 17, 1, 17, 128, 32, sheetVostashot},
    {"effect\\bigtama.bmp", 4, 1, 4, 96, 96, sheetBigtama},
    {"effect\\bigtama2.bmp", 5, 1, 5, 96, 96, sheetBigtama2},
    {"effect\\bigtama3.bmp", 5, 1, 5, 32, 32, sheetBigtama3},
    {"effect\\brelshot.bmp", 16, 1, 16, 128, 64, sheetBrelshot},
    {"effect\\ulmshot.bmp", 8, 1, 8, 64, 64, sheetUlmshot},
    {"effect\\dirkoshot.bmp", 1, 1, 1, 32, 32, sheetDirkoshot},
    {"effect\\omikuji.bmp", 1, 1, 1, 32, 32, sheetOmikuji},
    {"effect\\kuji.bmp", 3, 1, 3, 256, 256, sheetKuji},
    {"effect\\trelpost.bmp", 1, 1, 1, 256, 32, sheetTrelpost},
    {"effect\\tivolkshot.bmp", 4, 2, 2, 128, 128, sheetTivolkshot},
    {"effect\\tetunowa.bmp", 2, 2, 1, 128, 128, sheetTetunowa},
    {"effect\\rstar.bmp", 16, 4, 4, 64, 64, sheetRstar},
    {"effect\\r2star.bmp", 16, 4, 4, 64, 64, sheetR2star},
    {"effect\\fuda.bmp", 4, 1, 4, 32, 32, sheetFuda},
    {"effect\\tamaa.bmp", 16, 4, 4, 16, 16, sheetTamaa},
    {"effect\\tamab.bmp", 16, 4, 4, 32, 32, sheetTamab},
    {"effect\\tamac.bmp", 4, 1, 4, 32, 32, sheetTamac},
    {"effect\\tamad.bmp", 4, 1, 4, 32, 32, sheetTamad},
    {"effect\\tamae.bmp", 4, 1, 4, 32, 32, sheetTamae},
    {"effect\\tamaf.bmp", 4, 1, 4, 64, 64, sheetTamaf},
    {"effect\\tamafire.bmp", 4, 4, 1, 64, 64, sheetTamafire},
    {"effect\\tamag.bmp", 4, 1, 4, 64, 64, sheetTamag},
    {"effect\\tamahari.bmp", 1, 1, 1, 32, 32, sheetTamahari},
    {"effect\\tamaknife.bmp", 4, 1, 4, 64, 64, sheetTamaknife},
    {"effect\\tamakoori.bmp", 1, 1, 1, 32, 32, sheetTamakoori},
    {"effect\\tamakunai.bmp", 4, 1, 4, 64, 64, sheetTamakunai},
    {"effect\\tamamissile.bmp", 1, 1, 1, 32, 32, sheetTamamissile},
    {"effect\\tamastar.bmp", 4, 1, 4, 64, 64, sheetTamastar},
    {"effect\\tamayuurei.bmp", 4, 4, 1, 64, 64, sheetTamayuurei},
    {"effect\\tatumaki.bmp", 8, 4, 2, 64, 64, sheetTatumaki},
    {"effect\\tamaonnpu.bmp", 4, 1, 4, 64, 64, sheetTamaonnpu},
    {"effect\\homing.bmp", 1, 1, 1, 64, 64, sheetHoming},
    {"effect\\spark.bmp", 32, 4, 8, 320, 128, sheetSpark},
    {"effect\\eleki1.bmp", 16, 4, 4, 64, 64, sheetEleki1},
    {"effect\\inazuma1.bmp", 8, 1, 8, 256, 64, sheetInazuma1},
    {"effect\\lazer.bmp", 4, 1, 4, 832, 64, sheetLazer},
    {"effect\\lazerm.bmp", 4, 1, 4, 832, 16, sheetLazerm},
    {"effect\\burner1.bmp", 16, 1, 16, 128, 32, sheetBurner1},
    {"effect\\spinshot.bmp", 4, 1, 4, 32, 32, sheetSpinshot},
    {"effect\\damageharim.bmp", 4, 4, 1, 64, 64, sheetDamageharim},
    {"effect\\damageharib.bmp", 4, 4, 1, 128, 128, sheetDamageharib},
    {"effect\\harit.bmp", 1, 1, 1, 64, 64, sheetHarit},
    {"effect\\bane.bmp", 8, 4, 2, 32, 64, sheetBane},
    {"effect\\banetoumei.bmp", 8, 4, 2, 32, 64, sheetBanetoumei},
    {"effect\\machinem.bmp", 3, 1, 3, 256, 32, sheetMachinem},
    {"effect\\machineb.bmp", 2, 1, 2, 256, 64, sheetMachineb},
    {"effect\\wave1.bmp", 2, 1, 2, 256, 32, sheetWave1},
    {"effect\\wave2.bmp", 2, 2, 1, 32, 256, sheetWave2},
    {"effect\\wave3.bmp", 8, 2, 4, 32, 32, sheetWave3},
    {"effect\\wave4.bmp", 2, 2, 1, 64, 256, sheetWave4},
    {"effect\\wave5.bmp", 2, 2, 1, 128, 256, sheetWave5},
    {"effect\\wind.bmp", 32, 4, 8, 128, 64, sheetWind},
    {"effect\\ringswitch.bmp", 12, 3, 4, 64, 64, sheetRingswitch},
    {"effect\\life.bmp", 1, 1, 1, 512, 12, sheetLife},
    {"effect\\lifeb.bmp", 1, 1, 1, 512, 16, sheetLifeb},
    {"effect\\lifec.bmp", 2, 2, 1, 8, 16, sheetLifec},
    {"effect\\lifed.bmp", 1, 1, 1, 512, 12, sheetLifed},
    {"effect\\lifem.bmp", 1, 1, 1, 64, 6, sheetLifem},
    {"effect\\lifemb.bmp", 1, 1, 1, 64, 6, sheetLifemb},
    {"effect\\boss.bmp", 1, 1, 1, 64, 32, sheetBoss},
    {"effect\\sukima.bmp", 15, 5, 3, 128, 128, sheetSukima},
    {"effect\\litem.bmp", 1, 1, 1, 32, 32, sheetLitem},
    {"effect\\sitem.bmp", 1, 1, 1, 32, 32, sheetSitem},
    {"effect\\fitem.bmp", 1, 1, 1, 32, 32, sheetFitem},
    {"effect\\upitem.bmp", 1, 1, 1, 32, 32, sheetUpitem},
    {"effect\\blitem.bmp", 1, 1, 1, 32, 32, sheetBlitem},
    {"effect\\bsitem.bmp", 1, 1, 1, 32, 32, sheetBsitem},
    {"effect\\titem.bmp", 4, 4, 1, 64, 64, sheetTitem},
    {"effect\\ritem.bmp", 4, 4, 1, 64, 64, sheetRitem},
    {"effect\\nitem.bmp", 4, 4, 1, 64, 64, sheetNitem},
    {"effect\\tmitem.bmp", 4, 4, 1, 32, 32, sheetTmitem},
    {"effect\\rmitem.bmp", 4, 4, 1, 32, 32, sheetRmitem},
    {"effect\\nmitem.bmp", 4, 4, 1, 32, 32, sheetNmitem},
    {"effect\\itemlm.bmp", 20, 10, 2, 32, 32, sheetItemlm},
    {"effect\\itemlb.bmp", 20, 10, 2, 48, 48, sheetItemlb},
    {"effect\\itemsm.bmp", 20, 10, 2, 32, 32, sheetItemsm},
    {"effect\\itemsb.bmp", 20, 10, 2, 48, 48, sheetItemsb},
    {"effect\\itemrm.bmp", 20, 10, 2, 32, 32, sheetItemrm},
    {"effect\\itemrb.bmp", 20, 10, 2, 48, 48, sheetItemrb},
    {"effect\\item1up.bmp", 20, 10, 2, 48, 48, sheetItem1up},
    {"effect\\itemf.bmp", 20, 10, 2, 48, 48, sheetItemf},
    {"effect\\takara.bmp", 4, 4, 1, 48, 48, sheetTakara},
    {"effect\\doora.bmp", 8, 4, 2, 128, 128, sheetDoor[0]},
    {"effect\\doorb.bmp", 8, 4, 2, 128, 128, sheetDoor[1]},
    {"effect\\doorc.bmp", 8, 4, 2, 128, 128, sheetDoor[2]},
    {"effect\\doord.bmp", 8, 4, 2, 128, 128, sheetDoor[3]},
    {"effect\\doorback.bmp", 1, 1, 1, 128, 128, sheetDoorback},
    {"effect\\colorhalf.bmp", 2, 2, 1, 176, 160, sheetColorhalf},
    {"effect\\colorhalft.bmp", 2, 1, 2, 160, 176, sheetColorhalft},
    {"effect\\rank.bmp", 1, 1, 1, 96, 64, sheetRank},
    {"effect\\rankabcd.bmp", 5, 5, 1, 128, 128, sheetRankabcd},
    {"effect\\stagem.bmp", 1, 1, 1, 64, 32, sheetStagem},
    {"effect\\starsm.bmp", 1, 1, 1, 32, 32, sheetStarsm},
    {"effect\\name.bmp", 50, 5, 10, 160, 64, sheetName},
    {"effect\\nou.bmp", 25, 1, 25, 256, 32, sheetNou},
    {"effect\\setu.bmp", 25, 1, 25, 320, 32, sheetSetu},
    {"effect\\charawindow.bmp", 26, 5, 6, 128, 32, sheetCharawindow},
    {"effect\\charawin.bmp", 11, 5, 3, 128, 48, sheetCharawin},
    {"effect\\itemwin.bmp", 1, 1, 1, 640, 32, sheetItemwin},
    {"effect\\playerwin.bmp", 2, 1, 2, 128, 32, sheetPlayerwin},
    {"effect\\playerwin2.bmp", 2, 1, 2, 80, 32, sheetPlayerwin2},
    {"effect\\player12.bmp", 8, 2, 4, 32, 32, sheetPlayer12},
    {"effect\\hozonn.bmp", 5, 1, 5, 160, 32, menuLabels},
    {"effect\\toutatu.bmp", 4, 1, 4, 128, 32, sheetToutatu},
    {"effect\\number.bmp", 48, 12, 4, 32, 32, sheetNumber},
    {"effect\\numberm.bmp", 48, 12, 4, 16, 16, sheetNumberm},
    {"effect\\numberb.bmp", 10, 10, 1, 64, 64, sheetNumberb},
    {"effect\\tenn.bmp", 1, 1, 1, 32, 32, sheetTenn},
    {"effect\\1up.bmp", 1, 1, 1, 64, 64, sheet1up},
    {"effect\\stage.bmp", 1, 1, 1, 128, 64, sheetStage},
    {"effect\\stars.bmp", 15, 5, 3, 64, 64, sheetStars},
    {"effect\\gameover.bmp", 1, 1, 1, 256, 64, sheetGameover},
    {"title\\title.bmp", 1, 1, 1, 640, 224, sheetTitle},
    {"title\\titlehaik.bmp", 1, 1, 1, 640, 480, sheetTitlehaik},
    {"title\\titlehaikkumo.bmp", 1, 1, 1, 640, 480, sheetTitlehaikkumo},
    {"title\\menu.bmp", 5, 1, 5, 256, 48, sheetMenu},
    {"title\\onnmyou.bmp", 1, 1, 1, 31, 31, sheetOnnmyou},
    {"title\\vol.bmp", 1, 1, 1, 220, 32, sheetVol},
    {"title\\volp.bmp", 1, 1, 1, 32, 32, sheetVolp},
    {"title\\titleya.bmp", 2, 2, 1, 32, 64, sheetTitleya},
    {"title\\medal.bmp", 3, 3, 1, 64, 64, sheetMedal},
    {"title\\exdata.bmp", 2, 1, 2, 256, 48, sheetExdata},
    {"title\\hatena.bmp", 1, 1, 1, 128, 64, sheetHatena},
    {"title\\levels.bmp", 4, 1, 4, 48, 48, sheetLevels},
    {"title\\medaldata.bmp", 79, 4, 20, 192, 48, sheetMedaldata},
    {"title\\tasseiritu.bmp", 2, 2, 1, 128, 64, sheetTasseiritu},
    {"title\\level.bmp", 4, 1, 4, 256, 48, sheetLevel},
    {"title\\levelmenu.bmp", 4, 1, 4, 512, 96, sheetLevelmenu},
    {"title\\file.bmp", 1, 1, 1, 568, 384, sheetFile},
    {"title\\filen.bmp", 1, 1, 1, 128, 48, sheetFilen},
    {"title\\facet.bmp", 25, 5, 5, 64, 64, sheetFacet},
    {"title\\newgame.bmp", 1, 1, 1, 192, 48, sheetNewgame},
    {"title\\delete.bmp", 1, 1, 1, 384, 32, sheetDelete},
    {"title\\whitelight.bmp", 1, 1, 1, 384, 384, sheetWhitelight},
    {"title\\padmenu.bmp", 8, 1, 8, 96, 48, sheetPadmenu},
    {"title\\padmenu2.bmp", 8, 1, 8, 96, 48, sheetPadmenu2},
    {"title\\optionmenu.bmp", 12, 1, 12, 256, 48, sheetOptionmenu},
    {"title\\padnum.bmp", 20, 10, 2, 38, 36, sheetPadnum},
    {"title\\pad.bmp", 2, 1, 2, 96, 48, sheetPad},
    {"effect\\hprp.bmp", 4, 1, 4, 64, 32, sheetHprp},
};

// The sheets cut among the whole pictures of the ending and the prologue
// (step 6 of the load), in their order.
const SheetLoad lateSheetLoads[] = {
    {"title\\staff.bmp", 6, 1, 6, 640, 32, sheetStaff},
    {"title\\thank.bmp", 2, 1, 2, 512, 32, sheetThank},
    {"title\\op.bmp", 7, 1, 7, 512, 32, prologueCaptions},
};

// Every sheet's handle array as a span, sorted by address, so that a pointer
// into any of them finds its sheet by binary search.
struct SheetSpan {
  const int* first;
  const int* end;
};
// Counts the entries of both tables, because SheetCellsFrom must find arrays cut by either one.
constexpr size_t SHEET_SPAN_COUNT = std::size(sheetLoads) + std::size(lateSheetLoads);

const std::array<SheetSpan, SHEET_SPAN_COUNT>& SheetSpans() {
  // Built once, on first use, in a function-local static, from the table entries.
  static const std::array<SheetSpan, SHEET_SPAN_COUNT> spans = [] {
    std::array<SheetSpan, SHEET_SPAN_COUNT> list{};
    size_t n = 0;
    // A span covers only the cells its entry cuts. For example, sheetKedama[2] covers 4 cells, not
    // the whole 2-D array.
    for (const SheetLoad& sheet : sheetLoads) list[n++] = {sheet.handles, sheet.handles + sheet.cells};
    for (const SheetLoad& sheet : lateSheetLoads) list[n++] = {sheet.handles, sheet.handles + sheet.cells};
    // std::less gives a total order over pointers into different arrays, which the built-in < does
    // not promise.
    std::sort(list.begin(), list.end(),
              [](const SheetSpan& a, const SheetSpan& b) { return std::less<const int*>()(a.first, b.first); });
    return list;
  }();
  return spans;
}

// Cells that no code draws, released right after their sheet (or, for a
// family, after its last sheet) is cut. The handles stay in the arrays.
struct CellRelease {
  // Matched by address against the array just cut.
  const int* afterSheet;   // released once this array has been cut
  // Start of the first sheet's handles. Sheet s begins stride cells further on.
  int* firstSheet;
  int sheets;
  int stride;              // cells per sheet of the family
  // Bit c set frees cell c of every sheet in the family. Only bits 0 to 31 are read.
  uint32_t cellMask;
};

// Built at compile time. For example, Cells({9, 10, 11, 12, 14}) sets bits 9 to 12 and bit 14,
// which is 0x5E00.
constexpr uint32_t Cells(std::initializer_list<int> cells) {
  uint32_t mask = 0;
  for (int c : cells) mask |= 1u << c;
  return mask;
}

// Single sheets use sheets 1 and stride 0. The two families are keyed to their eighth sheet, so
// they fire only after all eight are cut, then walk all eight from the first.
const CellRelease cellReleases[] = {
    {sheetUlvanzako, sheetUlvanzako, 1, 0, Cells({10, 11, 12, 14})},
    {sheetPlom, sheetPlom, 1, 0, Cells({10, 11, 12, 14})},
    {sheetKesh, sheetKesh, 1, 0, Cells({9, 10, 11, 12, 14})},
    {sheetGreveo, sheetGreveo, 1, 0, Cells({9, 10, 11, 12, 14})},
    {sheetTarvik, sheetTarvik, 1, 0, Cells({9, 10, 11, 12, 14})},
    {sheetFrix, sheetFrix, 1, 0, Cells({9, 10, 11, 12, 14})},
    {sheetDopal, sheetDopal, 1, 0, Cells({9, 10, 11, 12, 14})},
    {sheetJalvenor, sheetJalvenor, 1, 0, Cells({9, 10, 11, 12, 14})},
    {sheetPrakel, sheetPrakel, 1, 0, Cells({9, 10, 11, 12, 14})},
    {sheetMalko, sheetMalko, 1, 0, Cells({14})},
    {sheetVesp, sheetVesp, 1, 0, Cells({14})},
    {sheetMaidyouseim[7], sheetMaidyouseim[0], 8, 28, Cells({9, 10, 11, 12})},
    {sheetRibbonyouseim[7], sheetRibbonyouseim[0], 8, 28, Cells({10, 11, 12})},
};

// One whole picture per roster member, in member order, loaded into memberPortraits.
constexpr const char* PORTRAIT_FILES[ROSTER_MEMBER_COUNT] = {
    "title\\tosekp.bmp",  "title\\velkrap.bmp", "title\\ulvanp.bmp",  "title\\kesabop.bmp",
    "title\\dorvanp.bmp", "title\\skelop.bmp",  "title\\ombritp.bmp", "title\\faskp.bmp",
    "title\\priskp.bmp",  "title\\harveop.bmp", "title\\tolkap.bmp",  "title\\vubp.bmp",
    "title\\zorpp.bmp",   "title\\dweskap.bmp", "title\\falbop.bmp",  "title\\nurop.bmp",
    "title\\pirlaxp.bmp", "title\\vostap.bmp",  "title\\lentrop.bmp", "title\\brelp.bmp",
    "title\\quesnap.bmp", "title\\ulmp.bmp",    "title\\dirkop.bmp",  "title\\semprap.bmp",
    "title\\tivolkp.bmp",
};

// The number N of "sddata\attackN.wav" by member.
constexpr int ATTACK_SOUND_FILES[ATTACK_SOUND_COUNT] = {0, 1, 2, 1, 2, 1, 2, 2, 3, 0, 2, 1, 2,
                                                        0, 4, 0, 5, 6, 7, 8, 1, 1, 0, 9, 3};

// The number N of "sddata\shotN.wav" by index; -1: never loaded (stays 0).
constexpr int SHOT_SOUND_FILES[57] = {
    2,  2,  3,  4,  12, 0,  16, 3,  3,  18, 5,  6,  9,  -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, 10, 11, 13, 14, 15, 17, 19, 20, 21, 22, 23, 24, 25,
    26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 37, 35, 39, 7,  21, 31,
};

// Bare names. LoadSound adds the sddata folder and the .wav extension.
constexpr const char* STAGE_SOUND_FILES[20] = {
    "wallhit",     "wallwater", "wallknife", "wallknifer", "wallnuro", "walljump", "water1",
    "water2",      "blockswitch", "gettakara", "door1",    "door2",    "tobirah",  "freeze",
    "bossclear",   "getmedal",  "chargelazer", "blocking", "dweskawarp", "appear",
};

// Pairs a file name with the variable that receives its handle.
struct SingleSound {
  const char* name;
  int* handle;
};

// Also the list that ForEachSoundEffect walks for these sounds. The three hit sounds are filled
// through pointers into hitSounds.
const SingleSound singleSounds[] = {
    {"damage0", &damage0Sound}, {"hit0", &hitSounds[0]},       {"hit1", &hitSounds[1]},
    {"hit2", &hitSounds[2]},    {"bomb0", &bomb0Sound},        {"shothit0", &shothit0Sound},
    {"shield0", &shield0Sound}, {"select", &selectSound},      {"cancel", &cancelSound},
    {"decide", &decideSound},   {"close", &closeSound},        {"full", &fullSound},
    {"sitem", &sitemSound},     {"rritem", &rritemSound},      {"rtitem", &rtitemSound},
    {"upitem", &upitemSound},   {"litem", &litemSound},        {"nakama", &nakamaSound},
    {"open", &openSound},       {"dead", &deadSound},          {"bossup", &bossupSound},
    {"switchon", &switchonSound}, {"bosscrash", &bossCrashSound}, {"count", &countSound},
};

// Null until SetResourceFailureObserver is called. Until then, failures are only counted.
ResourceFailureObserver failureObserver = nullptr;

}  // namespace

// Passes the full path that was tried, and does nothing when no observer is set.
void TellResourceFailure(const char* file, ResourceKind kind) {
  if (failureObserver) failureObserver(file, kind);
}

namespace {

// Cuts one sheet, counts it as loaded or failed by LoadDivGraph's result, then applies any cell
// release keyed to this sheet's handle array.
void LoadSheet(const SheetLoad& sheet) {
  const int result = LoadDivGraph(sheet.file, sheet.cells, sheet.perRow, sheet.rows, sheet.cellW,
                                  sheet.cellH, sheet.handles, 0);
  // LoadDivGraph returns 0 on success. A failed cut adds no cells to the count.
  if (result == 0) {
    resourceStats.sheetsLoaded += 1;
    resourceStats.cellsLoaded += sheet.cells;
  } else {
    resourceStats.sheetsFailed += 1;
    TellResourceFailure(sheet.file, RESOURCE_PICTURE);
  }
  // Releases are matched by array address, so each one runs only when its own key sheet is cut.
  for (const CellRelease& release : cellReleases) {
    if (release.afterSheet != sheet.handles) continue;
    // Sheet s's cell c is at firstSheet[s * stride + c]. For example, cell 9 of the eighth maid
    // sheet is at 7 * 28 + 9 = 205.
    for (int s = 0; s < release.sheets; ++s)
      for (int cell = 0; cell < 32; ++cell)
        if (release.cellMask & (1u << cell)) DeleteGraph(release.firstSheet[s * release.stride + cell], 0);
  }
}

// Loads one whole picture and counts it. A failure returns -1 unchanged.
int LoadPicture(const char* file) {
  const int handle = LoadGraph(file, 0);
  if (handle == -1) {
    resourceStats.picturesFailed += 1;
    TellResourceFailure(file, RESOURCE_PICTURE);
  } else {
    resourceStats.picturesLoaded += 1;
  }
  return handle;
}

// Builds sddata\name.wav and loads it with the same arguments that LoadBgm uses for music.
int LoadSound(const char* name) {
  char file[64];
  std::snprintf(file, sizeof file, "sddata\\%s.wav", name);
  const int handle = LoadSoundMem(file, 3, -1);
  if (handle == -1) {
    resourceStats.soundsFailed += 1;
    TellResourceFailure(file, RESOURCE_SOUND);
  } else {
    resourceStats.soundsLoaded += 1;
  }
  return handle;
}

// For example, prefix "shot" and number 12 give "shot12", which LoadSound turns into
// sddata\shot12.wav.
int LoadNumberedSound(const char* prefix, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%d", prefix, number);
  return LoadSound(name);
}

}  // namespace

// Restores bossOrder and bossOrderCount, then unpacks the level codes of the bosses in that order.
// Ids not in the order keep their bossLevels.
void InitBossTables() {
  static constexpr int order[BOSS_ORDER_COUNT] = {10, 2,  11, 3,  4,  5,  6,  7,  12,
                                                 14, 20, 8,  9,  15, 16, 17, 18, 19,
                                                 21, 22, 25, 23, 24, 26, 13};
  bossOrderCount = BOSS_ORDER_COUNT;
  for (int i = 0; i < BOSS_ORDER_COUNT; ++i) bossOrder[i] = order[i];

  // Indexed by boss id. Ids 0, 1 and 27 to 29 hold 0, and the order lists only ids 2 to 26.
  static constexpr int codes[BOSS_ID_COUNT] = {
      0,       0,       3060709, 3060708, 4070809, 4070809, 6081011,  7091011, 6080910, 7091011,
      3050608, 3060708, 8101112, 12121212, 5070809, 6080910, 7091011, 7091011, 7091011, 8101112,
      5070809, 7091011, 7091011, 8101112, 9101112, 7091011, 9101112, 0,       0,       0,
  };
  for (int id = 0; id < BOSS_ID_COUNT; ++id) bossLevelCodes[id] = codes[id];
  for (int i = 0; i < bossOrderCount; ++i) {
    const int id = bossOrder[i];
    const int c = bossLevelCodes[id];
    // Two decimal digits per level, from the top down. For example, 3060709 gives 3, 6, 7, 9, and
    // 12121212 gives 12, 12, 12, 12.
    bossLevels[id][0] = c / 1000000;
    bossLevels[id][1] = (c / 10000) % 100;
    bossLevels[id][2] = (c / 100) % 100;
    bossLevels[id][3] = c % 100;
  }

  struct Placement {
    int member;
    PortraitPlacement placement;
  };
  // Offsets for sixteen members. Every other member keeps what portraitPlacement already held.
  static constexpr Placement placements[] = {
      {4, {0, 10, 0}},   {5, {0, 20, 0}},   {6, {0, -28, 0}},  {7, {-15, 0, 0}},
      {8, {-15, 0, 0}},  {9, {0, -25, 0}},  {12, {0, -17, 0}}, {13, {0, -30, 0}},
      {14, {0, -35, 0}}, {17, {0, 15, 0}},  {18, {0, 25, 1}},  {19, {0, -35, 0}},
      {21, {-22, 5, 1}}, {22, {0, 23, 0}},  {23, {0, -58, 0}}, {24, {0, 17, 0}},
  };
  for (const Placement& p : placements) portraitPlacement[p.member] = p.placement;
}

void LoadAllResources() {
  ++loadCount;
  // Cleared before anything loads, so a reload counts from zero.
  resourceStats = ResourceStats{};
  InitBossTables();

  // Steps 2 to 5: every sheet in table order, each followed by its cell releases.
  for (const SheetLoad& sheet : sheetLoads) LoadSheet(sheet);

  // Step 6 loads the portraits, then interleaves the whole pictures and the late sheets in this
  // fixed order.
  for (int m = 0; m < ROSTER_MEMBER_COUNT; ++m) memberPortraits[m] = LoadPicture(PORTRAIT_FILES[m]);
  nakamaniPicture = LoadPicture("title\\nakamani.bmp");
  LoadSheet(lateSheetLoads[0]);
  oshimaiPicture = LoadPicture("title\\oshimai.bmp");
  LoadSheet(lateSheetLoads[1]);
  LoadSheet(lateSheetLoads[2]);
  prologuePicture = LoadPicture("title\\opening.bmp");

  for (int m = 0; m < ATTACK_SOUND_COUNT; ++m)
    attackSounds[m] = LoadNumberedSound("attack", ATTACK_SOUND_FILES[m]);
  // Stops at 57, the length of SHOT_SOUND_FILES. Entries of -1 load nothing.
  for (int i = 0; i < 57; ++i)
    if (SHOT_SOUND_FILES[i] >= 0) shotSounds[i] = LoadNumberedSound("shot", SHOT_SOUND_FILES[i]);
  for (int i = 0; i < 20; ++i) stageSounds[i] = LoadSound(STAGE_SOUND_FILES[i]);
  // Each handle is written through its pointer in singleSounds.
  for (const SingleSound& sound : singleSounds) *sound.handle = LoadSound(sound.name);

  // Two blank screen-sized pictures, made after every file has loaded.
  transitionScreen = MakeGraph(SCREEN_WIDTH, SCREEN_HEIGHT, 0);
  darknessScreen = MakeGraph(SCREEN_WIDTH, SCREEN_HEIGHT, 0);
  ReserveRoomPictures();
}

// Applies the callback to every attack, shot, stage and single sound handle, including shot
// entries that were never loaded and hold 0. The music handle is not among them, and
// ApplyMusicVolume sets it instead.
void ForEachSoundEffect(void (*apply)(int handle)) {
  for (int handle : attackSounds) apply(handle);
  for (int handle : shotSounds) apply(handle);
  for (int handle : stageSounds) apply(handle);
  for (const SingleSound& sound : singleSounds) apply(*sound.handle);
}

int ResourceLoadCount() { return loadCount; }

// Gives the number of cells from the given cell to the end of its sheet. For example, a pointer to
// sheetNumber[40] gives 8. Null, or a pointer inside no sheet, gives 0.
int SheetCellsFrom(const int* cell) {
  if (cell == nullptr) return 0;
  const std::less<const int*> before;
  const auto& spans = SheetSpans();
  // The last sheet that starts at or before the cell.
  auto after = std::upper_bound(spans.begin(), spans.end(), cell,
                                [&](const int* c, const SheetSpan& span) { return before(c, span.first); });
  // The pointer lies before every sheet's start.
  if (after == spans.begin()) return 0;
  const SheetSpan& span = *(after - 1);
  // The pointer lies past the end of the nearest earlier sheet, either between two sheets or
  // beyond all of them.
  if (!before(cell, span.end)) return 0;
  return static_cast<int>(span.end - cell);
}

// Passing null turns failure reporting off.
void SetResourceFailureObserver(ResourceFailureObserver observer) { failureObserver = observer; }
