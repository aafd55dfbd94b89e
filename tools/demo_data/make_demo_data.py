#!/usr/bin/env python3
"""Deterministic placeholder data set for wivel.

Writes every picture, block map, background, sound and music track the game
loads, in the sizes the game cuts them, using only the standard library:

    make_demo_data.py OUTDIR          generate OUTDIR/{gr,effect,block,title,back,stage,sddata}
    make_demo_data.py --check OUTDIR  verify a generated data set against the manifest

The asset folders are rebuilt from scratch on every run; OUTDIR/file (saves and
records) and OUTDIR/config.ini are never touched, and an empty OUTDIR/file is
created when it is missing.  OUTDIR/.demo-data-manifest.txt lists every file
with its dimensions and cut, one file a line, for tools and tests.

Sprites are drawn as labelled figures on the key colour (0, 255, 0): a filled
shape in the sheet's colour with a dark outline, an eye and a nose on the left
(pictures face left, but for the members' own sheets, which face right), a bobbing body so animation shows, and the cell number
in small digits.  Block maps use the map colour table; near backgrounds draw
the terrain of their block map (the block map itself is never drawn by the
game), far backgrounds are 8-bit palette bands with mountains and posts so the
parallax is visible.  Sounds are short generated tones; music tracks are short
loops.
"""

import array
import colorsys
import math
import os
import shutil
import struct
import sys
import zlib

KEY = (0, 255, 0)
# The members' own sheets face right: the game mirrors them to face left.
# Every other picture faces left.
MEMBER_SHEETS = frozenset((
    "tosek", "velkra", "ulvan", "kesabo", "dorvann", "skelo", "ombrit", "fask", "prisk",
    "harveo", "tolka", "vub", "zorp16p", "dweska8p", "falbo", "nuro", "pirlax16p", "vosta",
    "lentro", "brel", "quesna", "ulm", "dirko9p", "sempra32p", "tivolk5p"))
ASSET_FOLDERS = ("gr", "effect", "block", "title", "back", "stage", "sddata")
MANIFEST = ".demo-data-manifest.txt"
SAMPLE_RATE = 22050

# Every sheet the game cuts, in load order: folder, name, cells, cells per row,
# rows, cell width, cell height.
SHEETS_TEXT = """
gr tosek 17 8 3 128 128
gr velkra 17 8 3 128 128
gr ulvan 17 8 3 128 128
gr kesabo 17 8 3 128 128
gr dorvann 18 8 3 128 128
gr skelo 17 8 3 128 128
gr ombrit 17 8 3 128 128
gr fask 18 8 3 128 128
gr prisk 17 8 3 128 128
gr harveo 17 8 3 128 128
gr tolka 17 8 3 128 128
gr vub 17 8 3 128 128
gr zorp16p 17 8 3 128 128
gr dweska8p 17 8 3 128 128
gr falbo 18 8 3 128 128
gr nuro 17 8 3 128 128
gr pirlax16p 17 8 3 128 128
gr vosta 17 8 3 128 128
gr lentro 17 8 3 128 128
gr brel 17 8 3 128 128
gr quesna 17 8 3 128 128
gr ulm 17 8 3 128 128
gr dirko9p 17 8 3 128 128
gr sempra32p 19 8 3 128 128
gr tivolk5p 17 8 3 128 128
gr toumei 1 1 1 32 32
gr ulvanzako 17 8 3 128 128
gr haridama 1 1 1 64 64
gr karasu 4 4 1 128 128
gr kedama1 4 4 1 64 64
gr kedama2 4 4 1 64 64
gr kedama3 4 4 1 64 64
gr kedama4 4 4 1 64 64
gr kedama5 4 4 1 64 64
gr kedama6 4 4 1 64 64
gr kedama7 4 4 1 64 64
gr kedama8 4 4 1 64 64
gr elvo 2 2 1 128 128
gr kedamabig1 4 4 1 128 128
gr kedamabig2 4 4 1 128 128
gr kedamabig3 4 4 1 128 128
gr kedamam1 4 4 1 32 32
gr kedamam2 4 4 1 32 32
gr kedamam3 4 4 1 32 32
gr kedamam4 4 4 1 32 32
gr kedamam5 4 4 1 32 32
gr kedamam6 4 4 1 32 32
gr kedamam7 4 4 1 32 32
gr kedamam8 4 4 1 32 32
gr kesh 17 8 3 128 128
gr maidyouseim1 28 8 4 64 64
gr maidyouseim2 28 8 4 64 64
gr maidyouseim3 28 8 4 64 64
gr maidyouseim4 28 8 4 64 64
gr maidyouseim5 28 8 4 64 64
gr maidyouseim6 28 8 4 64 64
gr maidyouseim7 28 8 4 64 64
gr maidyouseim8 28 8 4 64 64
gr vartolin 5 8 1 128 128
gr greveo 17 8 3 128 128
gr plom 17 8 3 128 128
gr ribbonyouseim1 28 8 4 64 64
gr ribbonyouseim2 28 8 4 64 64
gr ribbonyouseim3 28 8 4 64 64
gr ribbonyouseim4 28 8 4 64 64
gr ribbonyouseim5 28 8 4 64 64
gr ribbonyouseim6 28 8 4 64 64
gr ribbonyouseim7 28 8 4 64 64
gr ribbonyouseim8 28 8 4 64 64
gr tarvik 17 8 3 128 128
gr snuvel 5 8 1 128 128
gr kobrin 5 8 1 128 128
gr frix 17 8 3 128 128
gr dopal 17 8 3 128 128
gr malko 17 8 3 128 128
gr yuurei1 4 4 1 64 64
gr yuurei2 4 4 1 64 64
gr yuurei3 4 4 1 64 64
gr yuurei4 4 4 1 64 64
gr yuureibig1 4 4 1 128 128
gr yuureibig2 4 4 1 128 128
gr switch 4 4 1 128 128
gr switchb 4 4 1 128 128
effect akame 2 2 1 128 128
gr vesp 17 8 3 128 128
gr trodan 5 8 1 128 128
gr jalvenor 17 8 3 128 128
gr prakel 17 8 3 128 128
block blockspin 8 2 4 64 32
block blockkumo 4 4 1 64 32
block colorblock32 8 2 4 32 32
block colorblock64 8 2 4 64 32
block colorblock128 8 2 4 128 32
block colorblock64b 8 4 2 32 64
block colorblock128b 8 8 1 32 128
block colorblock64c 8 4 2 64 64
block belt32 16 1 16 32 32
block belt64 16 1 16 64 32
block belt128 16 1 16 128 32
block iwa3232 2 2 1 32 32
block iwa6432 2 2 1 64 32
block iwa3264 2 2 1 32 64
block iwa6464 2 2 1 64 64
block block32 8 2 4 32 32
block block64 8 2 4 64 32
block block128 8 2 4 128 32
block block128128 4 4 1 128 128
block block256128 4 4 1 256 128
block block25664 4 4 1 256 64
block block128256 4 4 1 128 256
block block64256 4 4 1 64 256
block blocks64 16 2 8 64 32
block blocks96 16 2 8 96 32
block blocks128 16 2 8 128 32
block blockh 8 2 4 64 32
block blockhl 4 1 4 128 32
block blockhk 1 1 1 16 480
block maruta 2 1 2 64 32
block suujired 10 1 10 64 32
block suujiblue 10 1 10 64 32
block yajirusired 16 4 4 32 32
block yajirusiblue 16 4 4 32 32
block kooria 2 2 1 64 64
block koorib 2 2 1 64 64
block furikoa 1 1 1 64 64
block furikob 1 1 1 16 512
effect fireloop 32 8 4 128 128
effect bomb 32 8 4 128 128
effect attack 16 4 4 96 96
effect blocking 32 4 8 64 64
effect attackz 16 4 4 96 96
effect muzzle 8 4 2 32 32
effect bakudan 16 4 4 128 128
effect ulvanbomb 1 1 1 64 64
effect ulvants 3 3 1 128 128
effect ice 2 2 1 64 64
effect icebomb 16 4 4 128 128
effect daiya 128 8 16 96 32
effect icelong 2 2 1 128 128
effect ring 13 4 4 160 128
effect fireball 32 4 8 80 64
effect waterball 16 4 4 96 64
effect knife 8 4 2 128 64
effect faskfire 16 8 2 64 32
effect faskya 1 1 1 256 128
effect yshot 5 5 1 64 64
effect yat 5 5 1 128 128
effect harvshot 5 1 5 192 64
effect tolkashot 5 1 5 96 32
effect zorpshot 5 1 5 192 64
effect toumeishot 1 1 1 4 4
effect dweskashot 5 1 5 256 32
effect dwestame 2 2 1 256 256
effect ninnjinn 1 1 1 64 32
effect nurored 1 1 1 128 128
effect pirlaxshot 9 1 9 128 32
effect vostashot 17 1 17 128 32
effect bigtama 4 1 4 96 96
effect bigtama2 5 1 5 96 96
effect bigtama3 5 1 5 32 32
effect brelshot 16 1 16 128 64
effect ulmshot 8 1 8 64 64
effect dirkoshot 1 1 1 32 32
effect omikuji 1 1 1 32 32
effect kuji 3 1 3 256 256
effect trelpost 1 1 1 256 32
effect tivolkshot 4 2 2 128 128
effect tetunowa 2 2 1 128 128
effect rstar 16 4 4 64 64
effect r2star 16 4 4 64 64
effect fuda 4 1 4 32 32
effect tamaa 16 4 4 16 16
effect tamab 16 4 4 32 32
effect tamac 4 1 4 32 32
effect tamad 4 1 4 32 32
effect tamae 4 1 4 32 32
effect tamaf 4 1 4 64 64
effect tamafire 4 4 1 64 64
effect tamag 4 1 4 64 64
effect tamahari 1 1 1 32 32
effect tamaknife 4 1 4 64 64
effect tamakoori 1 1 1 32 32
effect tamakunai 4 1 4 64 64
effect tamamissile 1 1 1 32 32
effect tamastar 4 1 4 64 64
effect tamayuurei 4 4 1 64 64
effect tatumaki 8 4 2 64 64
effect tamaonnpu 4 1 4 64 64
effect homing 1 1 1 64 64
effect spark 32 4 8 320 128
effect eleki1 16 4 4 64 64
effect inazuma1 8 1 8 256 64
effect lazer 4 1 4 832 64
effect lazerm 4 1 4 832 16
effect burner1 16 1 16 128 32
effect spinshot 4 1 4 32 32
effect damageharim 4 4 1 64 64
effect damageharib 4 4 1 128 128
effect harit 1 1 1 64 64
effect bane 8 4 2 32 64
effect banetoumei 8 4 2 32 64
effect machinem 3 1 3 256 32
effect machineb 2 1 2 256 64
effect wave1 2 1 2 256 32
effect wave2 2 2 1 32 256
effect wave3 8 2 4 32 32
effect wave4 2 2 1 64 256
effect wave5 2 2 1 128 256
effect wind 32 4 8 128 64
effect ringswitch 12 3 4 64 64
effect life 1 1 1 512 12
effect lifeb 1 1 1 512 16
effect lifec 2 2 1 8 16
effect lifed 1 1 1 512 12
effect lifem 1 1 1 64 6
effect lifemb 1 1 1 64 6
effect boss 1 1 1 64 32
effect sukima 15 5 3 128 128
effect litem 1 1 1 32 32
effect sitem 1 1 1 32 32
effect fitem 1 1 1 32 32
effect upitem 1 1 1 32 32
effect blitem 1 1 1 32 32
effect bsitem 1 1 1 32 32
effect titem 4 4 1 64 64
effect ritem 4 4 1 64 64
effect nitem 4 4 1 64 64
effect tmitem 4 4 1 32 32
effect rmitem 4 4 1 32 32
effect nmitem 4 4 1 32 32
effect itemlm 20 10 2 32 32
effect itemlb 20 10 2 48 48
effect itemsm 20 10 2 32 32
effect itemsb 20 10 2 48 48
effect itemrm 20 10 2 32 32
effect itemrb 20 10 2 48 48
effect item1up 20 10 2 48 48
effect itemf 20 10 2 48 48
effect takara 4 4 1 48 48
effect doora 8 4 2 128 128
effect doorb 8 4 2 128 128
effect doorc 8 4 2 128 128
effect doord 8 4 2 128 128
effect doorback 1 1 1 128 128
effect colorhalf 2 2 1 176 160
effect colorhalft 2 1 2 160 176
effect rank 1 1 1 96 64
effect rankabcd 5 5 1 128 128
effect stagem 1 1 1 64 32
effect starsm 1 1 1 32 32
effect name 50 5 10 160 64
effect nou 25 1 25 256 32
effect setu 25 1 25 320 32
effect charawindow 26 5 6 128 32
effect charawin 11 5 3 128 48
effect itemwin 1 1 1 640 32
effect playerwin 2 1 2 128 32
effect playerwin2 2 1 2 80 32
effect player12 8 2 4 32 32
effect hozonn 5 1 5 160 32
effect toutatu 4 1 4 128 32
effect number 48 12 4 32 32
effect numberm 48 12 4 16 16
effect numberb 10 10 1 64 64
effect tenn 1 1 1 32 32
effect 1up 1 1 1 64 64
effect stage 1 1 1 128 64
effect stars 15 5 3 64 64
effect gameover 1 1 1 256 64
title title 1 1 1 640 224
title titlehaik 1 1 1 640 480
title titlehaikkumo 1 1 1 640 480
title menu 5 1 5 256 48
title onnmyou 1 1 1 31 31
title vol 1 1 1 220 32
title volp 1 1 1 32 32
title titleya 2 2 1 32 64
title medal 3 3 1 64 64
title exdata 2 1 2 256 48
title hatena 1 1 1 128 64
title levels 4 1 4 48 48
title medaldata 79 4 20 192 48
title tasseiritu 2 2 1 128 64
title level 4 1 4 256 48
title levelmenu 4 1 4 512 96
title file 1 1 1 568 384
title filen 1 1 1 128 48
title facet 25 5 5 64 64
title newgame 1 1 1 192 48
title delete 1 1 1 384 32
title whitelight 1 1 1 384 384
title padmenu 8 1 8 96 48
title padmenu2 8 1 8 96 48
title optionmenu 12 1 12 256 48
title padnum 20 10 2 38 36
title pad 2 1 2 96 48
effect hprp 4 1 4 64 32
title staff 6 1 6 640 32
title thank 2 1 2 512 32
title op 7 1 7 512 32
"""

# Every stage that has a room: stage:cameraMinX/640:cameraMaxX/640:exits
# (L left, R right, U up, D down, - none).
ROOMS_TEXT = """
1:1:2:LR  10:1:2:LR  11:1:4:L  12:0:3:R  20:0:3:R  21:1:3:LR  22:1:1:L  30:0:3:R
31:1:4:L  40:1:4:L  41:1:3:LR  42:1:1:R  50:1:4:LU  51:1:1:UD  52:1:1:D  53:1:1:R
60:1:2:-  70:1:3:R  71:1:3:L  80:1:1:R  81:1:1:LR  82:1:1:L  90:1:1:R  91:1:1:LR
92:1:1:L  100:0:3:R  101:1:4:L  110:1:2:-  120:1:3:-  130:1:1:D  131:1:3:RU  132:1:3:LU
133:1:1:D  140:1:2:R  141:1:1:LR  142:1:2:L  150:1:1:-  160:0:3:R  161:1:1:LR  162:1:1:L
170:0:3:R  171:1:3:LR  172:1:1:L  173:1:3:LR  174:1:3:LR  175:1:1:LR  176:1:1:-  177:1:1:-
180:0:3:U  181:0:3:RD  182:1:1:LD  183:1:1:U  190:1:3:R  191:1:3:L  200:1:1:RD  201:1:2:L
202:1:2:U  210:0:4:-  220:1:2:-  230:0:3:R  231:1:3:LR  232:1:1:L  240:1:3:R  241:1:1:LR
242:1:1:L  250:1:1:R  251:1:2:LR  252:1:1:LR  253:1:1:L  260:0:4:-  270:1:2:R  271:1:3:LR
272:1:4:L  280:0:3:U  281:0:3:RD  282:1:4:LD  283:1:4:U  290:0:3:RU  291:0:3:D  292:1:3:LR
293:1:4:L  300:1:3:R  301:1:1:LR  302:1:1:L  310:0:4:-  320:0:4:-  330:1:3:U  331:1:3:D
340:1:3:D  341:1:3:RU  342:1:5:L  350:0:4:-  360:1:3:-  370:1:2:R  371:1:1:LR  372:1:1:L
380:1:3:R  381:1:4:L  390:1:3:R  391:1:3:L  400:1:3:R  401:1:1:LR  402:1:1:L  410:1:1:-
420:1:2:-  430:0:3:R  431:1:4:L  440:1:2:-  450:1:2:RD  451:1:3:LD  452:1:4:LU  453:0:3:RU
460:1:1:R  461:1:1:LR  462:1:1:L  470:0:3:R  471:1:1:L  480:0:4:-  490:1:1:U  491:1:1:UD
492:0:3:D  500:1:3:R  501:1:3:L  510:1:3:R  511:1:3:LR  512:1:1:LR  513:1:1:L  520:1:4:-
530:1:1:-  540:1:1:-  550:1:1:-  560:0:4:-  570:0:4:R  571:1:1:LU  572:1:1:D  580:0:4:-
590:1:4:-  600:1:4:-  610:1:3:R  611:1:3:L  620:1:1:LR  621:1:3:R  622:1:3:L  630:1:1:L
631:1:1:R  640:1:1:R  641:1:3:LR  642:1:1:L  650:0:3:R  651:1:4:L  660:1:3:R  661:1:1:LR
662:1:1:L  670:0:3:R  671:1:1:LR  672:1:1:L  680:1:3:-  690:1:3:-  700:0:4:-  710:0:4:-
720:0:3:R  721:1:4:L  730:1:3:D  731:1:3:U  740:1:3:RD  741:1:4:RU  742:1:1:LU  743:1:1:LD
750:1:2:-  760:1:1:-  770:1:3:R  771:1:3:L  780:1:2:-  790:1:3:R  791:1:1:LR  792:1:1:L
800:1:3:U  801:1:3:D  810:1:2:-  820:0:3:R  821:1:4:L  830:1:3:-  840:1:4:-  850:1:5:-
860:1:4:D  861:1:4:U  870:0:4:-  880:1:1:-  890:0:3:-  900:1:2:L  901:1:1:LR  902:1:1:R
910:1:1:R  911:1:3:L  920:0:3:R  921:1:1:LR  922:1:2:L  930:0:3:R  931:1:4:L  940:1:4:-
950:0:5:-  960:0:5:-  970:1:2:-  980:0:5:-  990:1:4:LR  991:1:4:LR  1000:1:1:R  1001:1:1:LR
1002:1:1:-  1010:1:4:-  1020:1:4:-  1030:0:5:-  1040:0:5:-  1050:1:3:R  1051:1:3:L  1060:1:1:R
1061:1:1:LU  1062:1:1:RD  1063:1:1:L  1070:1:3:R  1071:1:4:L  1080:0:2:-  1090:1:1:R  1091:1:1:LR
1092:1:1:L  1100:1:4:UD  1101:1:1:U  1102:1:3:D  1110:1:1:L  1111:1:1:LR  1112:1:1:R  1120:1:1:-
1130:1:3:R  1131:1:1:LR  1132:1:1:L  1140:1:1:-  1150:1:2:R  1151:1:2:L  1160:1:2:-  1170:0:4:-
1180:0:3:R  1181:1:3:L  1190:1:3:LR  1191:1:3:R  1192:1:3:L  1200:1:3:R  1201:1:3:L  1210:1:3:L
1211:1:3:R  1220:1:3:R  1221:1:3:L  1230:1:3:L  1231:1:1:R  1240:0:3:R  1241:1:4:L  1250:1:1:U
1251:1:1:RUD  1252:1:1:L  1253:1:1:D  1260:1:3:-  1270:1:3:-  1280:1:4:U  1281:1:3:D  1290:1:3:R
1291:1:1:LR  1292:1:2:L  1300:1:3:R  1301:1:3:L  1310:1:1:D  1311:1:3:RU  1312:1:1:LR  1313:1:1:L
1320:1:1:-  1330:1:3:R  1331:1:1:LR  1332:1:4:L  1340:0:3:R  1341:1:4:L  1350:1:1:R  1351:1:1:LR
1352:1:1:L  1360:1:3:-  1370:1:3:R  1371:1:4:L  1380:1:1:U  1381:1:1:LD  1382:1:1:R  1390:1:3:R
1391:1:1:LR  1392:1:2:L  1400:1:3:U  1401:1:3:D  1410:1:3:R  1411:1:4:L  1420:1:1:U  1421:1:1:UD
1422:1:1:D  1430:1:2:R  1431:1:3:L  1440:1:3:-  1450:0:4:-  1460:0:4:-  1470:1:3:L  1471:1:1:R
1480:1:3:R  1481:1:1:LR  1482:1:1:L  1490:1:3:-  1500:1:3:R  1501:1:2:LR  1502:1:1:LR  1503:1:1:L
1510:1:2:-  1520:1:3:LR  1521:1:1:R  1522:1:2:L  1530:1:3:-  1540:1:3:R  1541:1:3:L  1550:1:3:-
1560:0:3:R  1561:1:4:L  1570:0:4:-  1580:1:3:R  1581:1:1:LR  1582:1:1:L  1590:1:1:R  1591:1:3:L
1600:1:3:R  1601:1:3:L  1610:1:3:U  1611:1:3:D  1620:0:4:-  1630:1:1:R  1631:1:1:LR  1632:1:3:L
1640:0:3:-  1650:0:3:R  1651:1:4:L  1660:1:1:R  1661:1:4:L  1670:0:4:U  1671:0:4:D  1680:0:4:-
1690:0:3:R  1691:1:1:LR  1692:1:4:L  1700:1:4:LU  1701:1:4:LD  1702:1:1:RD  1703:1:1:RU  1710:0:4:-
1720:1:1:-  1730:1:1:R  1731:1:1:LR  1732:1:1:LR  1733:1:4:L  1740:0:4:-  1750:1:2:-  1760:1:1:U
1761:1:3:RD  1762:1:1:LR  1763:1:3:L  1770:1:1:L  1771:1:1:LR  1772:1:1:R  1780:1:1:R  1781:1:4:L
1790:0:3:R  1791:1:2:L  1800:1:3:R  1801:1:1:L  1810:1:1:U  1811:1:3:RD  1812:1:1:L  1820:1:3:-
1830:1:1:-  1840:1:3:R  1841:1:3:L  1850:1:3:-  1860:1:1:R  1861:1:1:LR  1862:1:1:L  1870:0:3:-
1880:1:3:-  1890:1:3:R  1891:1:1:LR  1892:1:3:L  1900:1:3:R  1901:1:3:L  1910:1:1:-  1920:0:3:R
1921:1:3:L  1930:1:3:R  1931:1:3:L  1940:0:4:-  1950:0:4:-  1960:1:1:U  1961:0:4:D  1970:0:4:-
1980:0:4:-  1990:1:3:R  1991:1:1:LR  1992:1:1:L  2000:1:1:R  2001:1:1:LR  2002:1:1:L  2010:0:3:R
2011:1:4:L  2020:1:4:-  2030:1:4:-  2040:1:1:-  2050:1:3:UD  2051:1:3:U  2052:1:3:D  2060:0:4:-
2070:1:3:-  2080:1:1:U  2081:1:1:UD  2082:1:1:D  2090:1:3:-  2100:0:3:R  2101:1:1:LR  2102:1:1:L
2110:0:3:R  2111:1:1:L  2120:1:3:-  2130:0:4:-  2140:1:3:-  2150:0:2:D  2151:0:2:U  2160:1:3:-
2170:1:1:-  2180:0:4:-  2190:1:3:-  2200:1:1:R  2201:1:1:LR  2202:1:1:L
"""


def ParseSheets():
    sheets = []
    for line in SHEETS_TEXT.split("\n"):
        if not line.strip():
            continue
        folder, name, cells, perRow, rows, cellW, cellH = line.split()
        sheets.append((folder, name, int(cells), int(perRow), int(rows), int(cellW), int(cellH)))
    return sheets


def ParseRooms():
    rooms = {}
    for token in ROOMS_TEXT.split():
        stage, lo, hi, exits = token.split(":")
        rooms[int(stage)] = (int(lo) * 640, int(hi) * 640, "" if exits == "-" else exits)
    return rooms


# Whole pictures loaded one by one, with the size chosen for them here:
# member portraits (member order), then the other single pictures.
PORTRAIT_NAMES = (
    "tosekp", "velkrap", "ulvanp", "kesabop", "dorvanp", "skelop", "ombritp", "faskp",
    "priskp", "harveop", "tolkap", "vubp", "zorpp", "dweskap", "falbop", "nurop",
    "pirlaxp", "vostap", "lentrop", "brelp", "quesnap", "ulmp", "dirkop", "semprap",
    "tivolkp",
)
PORTRAIT_SIZE = (320, 480)

# name -> (width, height, style)
SINGLE_PICTURES = {
    "nakamani": (256, 48, "caption"),
    "oshimai": (256, 64, "caption"),
    # The prologue picture rises about one pixel every 4.23 frames for up to
    # 2050 frames under a 384-pixel window that starts at y 48.
    "opening": (640, 960, "backdrop"),
    # Splash logo, drawn at (192, 163): centred on the screen.
    "murol": (256, 154, "logo"),
    # The final picture of the ending on the hardest difficulty.
    "endt": (640, 480, "backdrop"),
}
ENDING_CAPTION_SIZE = (320, 48)   # title\a0.bmp .. title\u2.bmp

# Sheets that are full-screen backdrops, masks or opaque text strips rather
# than sprites.
SHEET_STYLES = {
    "titlehaik": "backdrop",
    "titlehaikkumo": "clouds",
    "whitelight": "light",
    "file": "backdrop",
    "op": "caption",
    "staff": "caption",
    "thank": "caption",
}

# Sounds: files behind the handle tables, then the single sounds.
ATTACK_SOUND_BY_MEMBER = (0, 1, 2, 1, 2, 1, 2, 2, 3, 0, 2, 1, 2, 0, 4, 0, 5, 6, 7, 8, 1, 1, 0, 9, 3)
SHOT_SOUND_BY_INDEX = {
    0: 2, 1: 2, 2: 3, 3: 4, 4: 12, 5: 0, 6: 16, 7: 3, 8: 3, 9: 18, 10: 5, 11: 6, 12: 9,
    25: 10, 26: 11, 27: 13, 28: 14, 29: 15, 30: 17, 31: 19, 32: 20, 33: 21, 34: 22, 35: 23,
    36: 24, 37: 25, 38: 26, 39: 27, 40: 28, 41: 29, 42: 30, 43: 31, 44: 32, 45: 33, 46: 34,
    47: 35, 48: 36, 49: 37, 50: 38, 51: 37, 52: 35, 53: 39, 54: 7, 55: 21, 56: 31,
}
STAGE_SOUNDS = (
    "wallhit", "wallwater", "wallknife", "wallknifer", "wallnuro", "walljump", "water1",
    "water2", "blockswitch", "gettakara", "door1", "door2", "tobirah", "freeze", "bossclear",
    "getmedal", "chargelazer", "blocking", "dweskawarp", "appear",
)
SINGLE_SOUNDS = (
    "damage0", "hit0", "hit1", "hit2", "bomb0", "shothit0", "shield0", "select", "cancel",
    "decide", "close", "full", "sitem", "rritem", "rtitem", "upitem", "litem", "nakama",
    "open", "dead", "bossup", "switchon", "bosscrash", "count",
)
MUSIC_NUMBERS = tuple(range(28)) + (100,)

# Background pictures the ending shows besides the rooms' own:
# (stage, near) and (stage, far).
ENDING_NEAR_STAGES = (
    10, 141, 161, 252, 301, 402, 462, 642, 743, 921, 1131, 1291, 1391, 1481, 1631, 1720,
    1801, 1991, 2101, 2201, 1001,
    12, 70, 100, 171, 272, 330, 560, 1050, 1411, 451, 721, 850, 1201, 1390, 1632, 2010,
    1680, 1800, 1980, 2190, 980,
)
ENDING_FAR_STAGES = (
    950, 12, 70, 100, 171, 271, 330, 560, 1050, 1431, 451, 711, 850, 1281, 1390, 1632,
    2060, 1680, 1790, 1930, 2180,
)
# The ending scrolls the near layer two pixels a frame and the far layer one
# pixel a frame for 650 frames.
ENDING_NEAR_MIN_WIDTH = 640 + 2 * 650
ENDING_FAR_MIN_WIDTH = 640 + 650

# 3x5 digits, rows top to bottom, bit 2 is the left column.
DIGITS = (
    (7, 5, 5, 5, 7), (2, 6, 2, 2, 7), (7, 1, 7, 4, 7), (7, 1, 7, 1, 7), (5, 5, 7, 1, 1),
    (7, 4, 7, 1, 7), (7, 4, 7, 5, 7), (7, 1, 1, 2, 2), (7, 5, 7, 5, 7), (7, 5, 7, 1, 7),
)


def StageName(stage):
    return "%03d" % stage


def FarParallaxFactor(stage):
    if stage in (260, 310, 320, 350, 580, 710, 1170, 1570, 1620) or 930 <= stage <= 1049 \
            or 1900 <= stage <= 2002:
        return 0.2
    if stage == 1632:
        return 0.05
    if 1650 <= stage <= 1763 or 2110 <= stage <= 2202:
        return 0.1
    return 0.3


def HashOf(text):
    return zlib.crc32(text.encode("ascii")) & 0xFFFFFFFF


def ColourOf(text, saturation=0.75, value=0.9):
    """A stable colour for a name, never the key colour."""
    h = HashOf(text)
    # Skip the greens around the key colour's hue so figures stand out.
    hue = h % 300
    if hue >= 90:
        hue += 60
    r, g, b = colorsys.hsv_to_rgb(hue / 360.0, saturation, value)
    rgb = (int(r * 255), int(g * 255), int(b * 255))
    return (rgb[0], min(rgb[1], 250), rgb[2]) if rgb == KEY else rgb


def Dark(rgb, div=3):
    return (rgb[0] // div, rgb[1] // div, rgb[2] // div)


# ---------------------------------------------------------------- files

def WriteBmp24(path, width, height, rows):
    """rows: top-down list of height byte strings of width * 3 bytes (B, G, R)."""
    assert len(rows) == height
    pad = b"\0" * ((4 - (width * 3) % 4) % 4)
    stride = width * 3 + len(pad)
    image = pad.join(reversed(rows)) + pad if pad else b"".join(reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", 54 + stride * height, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, stride * height, 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info)
        f.write(image)


def WriteBmp8(path, width, height, palette, rows):
    """rows: top-down list of height byte strings of width palette indexes."""
    assert len(rows) == height and len(palette) <= 256
    pad = b"\0" * ((4 - width % 4) % 4)
    stride = width + len(pad)
    image = pad.join(reversed(rows)) + pad if pad else b"".join(reversed(rows))
    table = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in palette)
    table += b"\0" * (4 * (256 - len(palette)))
    offset = 54 + 1024
    header = struct.pack("<2sIHHI", b"BM", offset + stride * height, 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, stride * height, 2835, 2835, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + table)
        f.write(image)


def WriteWav(path, samples):
    """samples: array('h'), mono 16-bit at SAMPLE_RATE."""
    if sys.byteorder != "little":
        samples = array.array("h", samples)
        samples.byteswap()
    data = samples.tobytes()
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(data), b"WAVE", b"fmt ", 16, 1, 1,
                         SAMPLE_RATE, SAMPLE_RATE * 2, 2, 16, b"data", len(data))
    with open(path, "wb") as f:
        f.write(header + data)


def ReadBmpHeader(path):
    with open(path, "rb") as f:
        head = f.read(54)
    if len(head) < 54 or head[:2] != b"BM":
        return None
    width, height, _, bits = struct.unpack("<iiHH", head[18:30])
    return width, height, bits, os.path.getsize(path)


def ReadWavHeader(path):
    with open(path, "rb") as f:
        head = f.read(44)
    if len(head) < 44 or head[:4] != b"RIFF" or head[8:12] != b"WAVE":
        return None
    channels, rate = struct.unpack("<HI", head[22:28])
    bits, = struct.unpack("<H", head[34:36])
    size, = struct.unpack("<I", head[40:44])
    return channels, rate, bits, size // 2


# ---------------------------------------------------------------- pixels

def Bgr(rgb):
    return bytes((rgb[2], rgb[1], rgb[0]))


class Canvas:
    """A 24-bit picture as top-down rows of BGR bytearrays."""

    def __init__(self, width, height, rgb=KEY):
        self.width = width
        self.height = height
        line = Bgr(rgb) * width
        self.rows = [bytearray(line) for _ in range(height)]

    def Mirrored(self):
        """The picture turned left for right (pixels are 3 bytes each)."""
        m = Canvas(self.width, self.height)
        for y, row in enumerate(self.rows):
            pixels = [row[i:i + 3] for i in range(0, len(row), 3)]
            m.rows[y] = bytearray(b"".join(reversed(pixels)))
        return m

    def Span(self, y, x0, x1, rgb):
        """Fill pixels x0..x1-1 of row y, clipped."""
        if y < 0 or y >= self.height:
            return
        x0 = max(x0, 0)
        x1 = min(x1, self.width)
        if x1 > x0:
            self.rows[y][x0 * 3:x1 * 3] = Bgr(rgb) * (x1 - x0)

    def Box(self, x0, y0, x1, y1, rgb):
        for y in range(max(y0, 0), min(y1, self.height)):
            self.Span(y, x0, x1, rgb)

    def Ellipse(self, cx, cy, rx, ry, fill, outline, thick):
        """Filled ellipse with an outline of about thick pixels."""
        if rx <= 0 or ry <= 0:
            return
        for y in range(int(cy - ry), int(cy + ry) + 1):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) > 1.0:
                continue
            half = rx * math.sqrt(1.0 - dy * dy)
            x0 = int(round(cx - half))
            x1 = int(round(cx + half))
            if x1 <= x0:
                continue
            edge = abs(y + 0.5 - cy) > ry - thick
            self.Span(y, x0, x1, outline if edge else fill)
            if not edge:
                self.Span(y, x0, x0 + thick, outline)
                self.Span(y, x1 - thick, x1, outline)

    def Number(self, value, x, y, scale, rgb, shadow):
        """Digits in the 3x5 font with the top-left corner at (x, y)."""
        text = str(value)
        for pos, ch in enumerate(text):
            glyph = DIGITS[ord(ch) - 48]
            gx = x + pos * 4 * scale
            for row, bits in enumerate(glyph):
                for col in range(3):
                    if bits & (4 >> col):
                        px = gx + col * scale
                        py = y + row * scale
                        if shadow is not None:
                            self.Box(px + 1, py + 1, px + scale + 1, py + scale + 1, shadow)
                        self.Box(px, py, px + scale, py + scale, rgb)

    @staticmethod
    def NumberWidth(value, scale):
        return len(str(value)) * 4 * scale - scale

    def Bytes(self):
        return [bytes(r) for r in self.rows]


def SpriteBase(w, h, rgb, phase):
    """The cell's figure without its number: body, outline, facing marks."""
    c = Canvas(w, h)
    if w < 6 or h < 6:
        # Too small for a figure: a solid chip in the sheet's colour with a
        # dark left edge, so the facing still shows.
        c.Box(0, 0, w, h, rgb)
        c.Box(0, 0, max(1, w // 4), h, Dark(rgb))
        return c
    margin = max(1, min(w, h) // 10)
    thick = max(1, min(w, h) // 24)
    bob = (phase % 4 - 1.5) * margin / 2.0
    cx = w / 2.0
    cy = h / 2.0 + bob
    rx = w / 2.0 - margin
    ry = h / 2.0 - margin - abs(bob)
    outline = Dark(rgb)
    c.Ellipse(cx, cy, rx, ry, rgb, outline, thick)
    # Facing: a nose sticking out to the left and an eye in the left third.
    nose_h = max(1, int(ry / 3))
    nose_w = max(1, int(margin))
    for i in range(nose_h):
        y = int(cy) - nose_h // 2 + i
        length = nose_w - abs(i - nose_h // 2) * nose_w // max(1, nose_h // 2 + 1)
        c.Span(y, int(cx - rx) - length, int(cx - rx) + thick, outline)
    eye = max(1, int(min(rx, ry) / 5))
    ex = int(cx - rx / 2)
    ey = int(cy - ry / 3)
    c.Box(ex - eye, ey - eye, ex + eye, ey + eye, (255, 255, 255))
    c.Box(ex - eye, ey - eye // 2, ex, ey + eye // 2 + 1, (0, 0, 0))
    # A limb whose position follows the animation phase.
    limb_y = int(cy + ry * 0.55)
    limb_x = int(cx + (phase % 4 - 1.5) * rx / 4)
    c.Box(limb_x - max(1, w // 12), limb_y, limb_x + max(1, w // 12), limb_y + max(1, h // 16), outline)
    return c


def DigitScale(w, h):
    if min(w, h) >= 96:
        return 3
    if min(w, h) >= 40:
        return 2
    return 1


def SpriteCell(base, index):
    c = Canvas(base.width, base.height)
    c.rows = [bytearray(r) for r in base.rows]
    w, h = c.width, c.height
    scale = DigitScale(w, h)
    if h >= 5 * scale + 2 and w >= Canvas.NumberWidth(index, scale) + 2:
        x = w - Canvas.NumberWidth(index, scale) - 1 - scale
        c.Number(index, max(0, x), 1, scale, (255, 255, 255), (0, 0, 0))
    return c


def GradientCanvas(w, h, name):
    """An opaque backdrop: vertical gradient with a few shapes and the name's hash."""
    top = ColourOf(name, 0.5, 0.35)
    bottom = ColourOf(name + "#", 0.6, 0.85)
    c = Canvas(w, h)
    for y in range(h):
        t = y / max(1, h - 1)
        rgb = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        c.Span(y, 0, w, rgb)
    accent = ColourOf(name + "@", 0.8, 0.6)
    step = max(64, w // 6)
    for i, x in enumerate(range(step // 2, w, step)):
        size = step // 3
        cy = h // 2 + ((i * 37) % 5 - 2) * h // 12
        c.Ellipse(x, cy, size, size, accent, Dark(accent), max(1, size // 10))
    return c


def CaptionCanvas(w, h, index, name):
    """An opaque text strip: black with pale word bars and its number."""
    c = Canvas(w, h, (0, 0, 0))
    bar = (230, 230, 230)
    scale = max(1, min(3, (h - 8) // 6))
    c.Number(index, 6, (h - 5 * scale) // 2, scale, (255, 220, 120), None)
    x = 6 + Canvas.NumberWidth(index, scale) + 12
    seed = HashOf(name) + index * 7919
    bar_h = max(2, h // 5)
    y0 = (h - bar_h) // 2
    while x < w - 12:
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        word = 12 + seed % 48
        c.Box(x, y0, min(x + word, w - 12), y0 + bar_h, bar)
        x += word + 8
    return c


def CloudCanvas(w, h, name):
    """Dark with pale blobs: drawn additively, so black adds nothing."""
    c = Canvas(w, h, (0, 0, 0))
    seed = HashOf(name)
    for _ in range(14):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        x = seed % w
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        y = seed % (h // 2)
        rx = 40 + seed % 60
        grey = 50 + seed % 40
        c.Ellipse(x, y, rx, rx // 3, (grey, grey, grey), (grey, grey, grey), 1)
    return c


def LightCanvas(w, h):
    """A light mask: white in the middle, falling to black at the edges."""
    c = Canvas(w, h, (0, 0, 0))
    cx, cy = w / 2.0, h / 2.0
    radius = min(w, h) / 2.0
    for y in range(h):
        row = bytearray(w * 3)
        dy = (y + 0.5 - cy) / radius
        for x in range(w):
            dx = (x + 0.5 - cx) / radius
            d = math.sqrt(dx * dx + dy * dy)
            v = 255 if d < 0.6 else max(0, int(255 * (1.0 - (d - 0.6) / 0.4)))
            row[x * 3:x * 3 + 3] = bytes((v, v, v))
        c.rows[y] = row
    return c


def LogoCanvas(w, h):
    c = Canvas(w, h, (255, 255, 255))
    colour = (40, 60, 160)
    c.Ellipse(w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8, (235, 240, 255), colour, 4)
    scale = 6
    c.Number(0, int(w / 2 - Canvas.NumberWidth(0, scale) / 2), int(h / 2 - 15), scale, colour, None)
    return c


def SheetRows(name, cells, per_row, rows, w, h, style):
    if style == "caption":
        canvases = [CaptionCanvas(w, h, i, name) for i in range(cells)]
    elif style == "backdrop":
        canvases = [GradientCanvas(w, h, name + str(i)) for i in range(cells)]
    elif style == "clouds":
        canvases = [CloudCanvas(w, h, name + str(i)) for i in range(cells)]
    elif style == "light":
        canvases = [LightCanvas(w, h) for _ in range(cells)]
    else:
        rgb = ColourOf(name)
        bases = {}
        canvases = []
        for i in range(cells):
            phase = i % 4
            if phase not in bases:
                bases[phase] = SpriteBase(w, h, rgb, phase)
                if name in MEMBER_SHEETS:
                    bases[phase] = bases[phase].Mirrored()
            canvases.append(SpriteCell(bases[phase], i))
    blank = Bgr(KEY) * w
    out = []
    for grid_row in range(rows):
        cells_here = [canvases[grid_row * per_row + k].rows if grid_row * per_row + k < cells else None
                      for k in range(per_row)]
        for y in range(h):
            out.append(b"".join(bytes(c[y]) if c is not None else blank for c in cells_here))
    return out


def PortraitCanvas(member, name):
    w, h = PORTRAIT_SIZE
    rgb = ColourOf(name)
    c = SpriteBase(w, h, rgb, 1)
    c.Number(member, 12, 12, 6, (255, 255, 255), (0, 0, 0))
    return c


# ---------------------------------------------------------------- rooms

EMPTY, SOLID, ONE_WAY, MUD, SLICK, UP_A, DOWN_A = 0, 1, 2, 3, 4, 5, 7
MAP_COLOURS = {
    EMPTY: (0, 0, 0),
    SOLID: (255, 255, 255),
    ONE_WAY: (0, 255, 0),
    MUD: (128, 0, 0),
    SLICK: (0, 0, 128),
    UP_A: (255, 0, 0),
    DOWN_A: (255, 0, 255),
}
MAP_W, MAP_H = 320, 15
FLOOR_ROW = 14
# Stairs to the room above start on the floor at this column and rise to the
# right through the top edge; stairs to the room below start at the other
# column and sink to the left through the floor.  A 45-degree stair that
# leaves the top of one room at stage x X enters the bottom of the room above
# at X and reaches that room's floor 15 columns to the right of where it left
# the lower room's floor, so the upper room's stair-end cell is 15 columns
# right of the lower room's.  Both lie in the screen from stage x 640, which
# every room has, so a room and the room above or below it always meet.
STAIR_UP_COLUMN = 22
STAIR_DOWN_COLUMN = 37
STAIR_SCREEN = 1


def BuildBlockMap(stage, room):
    """The room's cells: a floor, platforms, a one-way patch, mud, slick
    floor, walls at the edges and stairs at the upper and lower exits."""
    lo, hi, exits = room
    grid = [[EMPTY] * MAP_W for _ in range(MAP_H)]
    first = lo // 32
    last = min(MAP_W - 1, (hi + 640) // 32 - 1)
    for col in range(MAP_W):
        grid[FLOOR_ROW][col] = SOLID
    stairs = "U" in exits or "D" in exits
    for screen in range(lo // 640, (hi + 640) // 640):
        base = screen * 20
        if base + 19 > MAP_W - 1:
            break
        for col in range(base + 1, base + 4):
            grid[FLOOR_ROW][col] = MUD
        for col in range(base + 14, base + 18):
            grid[FLOOR_ROW][col] = SLICK
        if stairs and screen == STAIR_SCREEN:
            continue
        shift = (stage + screen) % 3
        for col in range(base + 3 + shift, base + 7 + shift):
            grid[10][col] = SOLID
        for col in range(base + 10 + shift, base + 14 + shift):
            grid[7][col] = ONE_WAY
        if screen % 2 == 1:
            for col in range(base + 12, base + 16):
                grid[11][col] = SOLID
    # Walls just beyond both edges.  Loading the room copies the edge column
    # over the wall on a side that has an exit (outside boss rooms, which stay
    # closed until their boss opens them); a room starting at x 0 has no
    # column left of it, so its wall stands inside, and only when it has no
    # exit there.
    left_wall = first - 1 if first > 0 else (0 if "L" not in exits else None)
    right_wall = last + 1 if last + 1 < MAP_W else (last if "R" not in exits else None)
    for wall in (left_wall, right_wall):
        if wall is not None:
            for row in range(MAP_H):
                grid[row][wall] = SOLID
    if "U" in exits:
        grid[FLOOR_ROW - 1][STAIR_UP_COLUMN] = UP_A
    if "D" in exits:
        grid[FLOOR_ROW - 1][STAIR_DOWN_COLUMN] = DOWN_A
    return grid


def StairCells(exits):
    """Cells the drawn stairs cross (drawing only; stairs ignore the map)."""
    cells = set()
    if "U" in exits:
        for k in range(FLOOR_ROW):
            cells.add((FLOOR_ROW - 1 - k, STAIR_UP_COLUMN + k))
    if "D" in exits:
        cells.add((FLOOR_ROW - 1, STAIR_DOWN_COLUMN))
        cells.add((FLOOR_ROW, STAIR_DOWN_COLUMN - 1))
    return cells


def BlockMapRows(grid):
    lookup = {code: Bgr(rgb) for code, rgb in MAP_COLOURS.items()}
    return [b"".join(lookup[c] for c in row) for row in grid]


# Palette indexes of the near background.
N_KEY, N_FACE, N_EDGE, N_LIGHT, N_PLANK, N_PLANK_EDGE, N_MUD, N_MUD_DARK, N_SLICK, \
    N_SLICK_LIGHT, N_STAIR, N_STAIR_EDGE, N_MARK, N_LABEL, N_SHADOW = range(15)


def NearPalette(stage):
    face = ColourOf("area%d" % (stage // 10), 0.35, 0.55)
    return [
        KEY, face, Dark(face, 2), tuple(min(255, v + 70) for v in face),
        (150, 100, 50), (80, 50, 20), (110, 60, 30), (60, 30, 10), (120, 180, 230),
        (220, 240, 255), (170, 140, 90), (90, 70, 40), (220, 40, 40), (255, 255, 255), (20, 20, 20),
    ]


def TilePatterns():
    """32 rows of 32 palette indexes for every kind of cell drawn."""
    def Tile(fn):
        return [bytes(fn(x, y) for x in range(32)) for y in range(32)]

    def Solid(x, y):
        if x < 2 or y >= 30 or x >= 30:
            return N_EDGE
        if y < 3:
            return N_LIGHT
        return N_EDGE if (y == 16 and x % 16 < 14) else N_FACE

    def Plank(x, y):
        if y < 6:
            return N_PLANK_EDGE if (y == 5 or x % 16 == 0) else N_PLANK
        return N_KEY

    def Mud(x, y):
        return N_MUD_DARK if (y < 2 or (x * 7 + y * 13) % 23 == 0) else N_MUD

    def Slick(x, y):
        return N_SLICK_LIGHT if (y < 2 or (x + y) % 16 < 2) else N_SLICK

    def Stair(x, y):
        d = x - (31 - y)
        if 0 <= d < 6:
            return N_STAIR_EDGE if d == 0 or d == 5 else N_STAIR
        return N_KEY

    def Mark(x, y):
        return N_MARK if (y >= 24 and abs(x - 16) < (y - 22)) else N_KEY

    return {
        "empty": [bytes([N_KEY]) * 32] * 32,
        SOLID: Tile(Solid),
        ONE_WAY: Tile(Plank),
        MUD: Tile(Mud),
        SLICK: Tile(Slick),
        "stair": Tile(Stair),
        "mark": Tile(Mark),
    }


def NearBackgroundRows(stage, grid, exits, width, tiles):
    """The terrain from stage x 640 on, where the game draws this picture."""
    stairs = StairCells(exits)
    columns = (width + 31) // 32
    rows = []
    for row in range(MAP_H):
        patterns = []
        for k in range(columns):
            col = 20 + k
            code = grid[row][col] if col < MAP_W else EMPTY
            if (row, col) in stairs:
                patterns.append(tiles["stair"])
            elif code in (UP_A, DOWN_A):
                patterns.append(tiles["mark"])
            else:
                patterns.append(tiles.get(code, tiles["empty"]))
        for y in range(32):
            rows.append(bytearray(b"".join(p[y] for p in patterns)[:width]))
    # The stage number in the top-left corner of the picture.
    scale = 4
    text = StageName(stage)
    for pos, ch in enumerate(text):
        glyph = DIGITS[ord(ch) - 48]
        for gy, bits in enumerate(glyph):
            for gx in range(3):
                if bits & (4 >> gx):
                    x = 12 + pos * 4 * scale + gx * scale
                    for yy in range(12 + gy * scale, 12 + (gy + 1) * scale):
                        rows[yy + 1][x + 1:x + 1 + scale] = bytes([N_SHADOW]) * scale
                        rows[yy][x:x + scale] = bytes([N_LABEL]) * scale
    return [bytes(r) for r in rows]


# Far background: 12 sky bands, two mountain ranges, a ground band with posts.
FAR_PERIOD = 320


def FarPalette(stage):
    sky_top = ColourOf("sky%d" % (stage // 10), 0.45, 0.45)
    sky_low = ColourOf("sky%d" % (stage // 10), 0.25, 0.95)
    palette = []
    for i in range(12):
        t = i / 11.0
        palette.append(tuple(int(sky_top[k] + (sky_low[k] - sky_top[k]) * t) for k in range(3)))
    hill = ColourOf("hill%d" % stage, 0.4, 0.5)
    palette += [hill, Dark(hill, 2), (70, 60, 50), (40, 32, 28), (200, 200, 190)]
    return palette


F_HILL_FAR, F_HILL_NEAR, F_GROUND, F_POST, F_SNOW = 12, 13, 14, 15, 16


def FarPeriodRows():
    """One period (FAR_PERIOD pixels) of each of the 480 rows, as indexes."""
    rows = []
    for y in range(480):
        band = min(11, y * 12 // 400)
        row = bytearray([band]) * FAR_PERIOD
        if y >= 400:
            row = bytearray([F_GROUND]) * FAR_PERIOD
            for x in range(0, FAR_PERIOD, 80):
                row[x:x + 10] = bytes([F_POST]) * 10
        else:
            for x in range(FAR_PERIOD):
                # far range: period 320, peaks at 160 px height
                d = abs((x % 320) - 160)
                top_far = 200 + d * 1.1
                d2 = abs(((x + 90) % 160) - 80)
                top_near = 300 + d2 * 1.2
                if y >= top_near:
                    row[x] = F_HILL_NEAR
                elif y >= top_far:
                    row[x] = F_SNOW if y < top_far + 12 and d < 40 else F_HILL_FAR
        rows.append(bytes(row))
    return rows


def FarBackgroundRows(width, period_rows):
    reps = width // FAR_PERIOD + 1
    return [(r * reps)[:width] for r in period_rows]


# ---------------------------------------------------------------- sounds

def Tone(seed, duration):
    """A short effect: a square or triangle tone with a pitch sweep and decay."""
    n = int(SAMPLE_RATE * duration)
    freq0 = 180.0 + (seed % 97) * 13.0
    sweep = ((seed >> 8) % 5 - 2) * 0.6
    square = (seed >> 12) & 1
    out = array.array("h", bytes(2 * n))
    phase = 0.0
    for i in range(n):
        t = i / n
        freq = freq0 * (1.0 + sweep * t)
        phase = (phase + max(40.0, freq) / SAMPLE_RATE) % 1.0
        if square:
            v = 1.0 if phase < 0.5 else -1.0
        else:
            v = 4.0 * abs(phase - 0.5) - 1.0
        env = (1.0 - t) * min(1.0, i / 64.0)
        out[i] = int(v * env * 9000)
    return out


def MusicLoop(number):
    """A loop of 16 notes over a bass line, a few seconds long."""
    seed = (number * 2654435761 + 12345) & 0xFFFFFFFF
    scale = (0, 2, 4, 7, 9, 12, 14, 16)
    root = 196.0 * (2.0 ** (((number * 5) % 12) / 12.0))
    bpm = 110 + (number * 7) % 50
    note_len = int(SAMPLE_RATE * 60.0 / bpm / 2)
    notes = []
    for _ in range(16):
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        notes.append(scale[(seed >> 8) % len(scale)])
    out = array.array("h", bytes(2 * note_len * 16))
    melody_phase = 0.0
    bass_phase = 0.0
    i = 0
    for k, step in enumerate(notes):
        freq = root * (2.0 ** (step / 12.0))
        bass = root / 2.0 * (2.0 ** (scale[(k // 4) % 4] / 12.0))
        dm = freq / SAMPLE_RATE
        db = bass / SAMPLE_RATE
        for j in range(note_len):
            melody_phase = (melody_phase + dm) % 1.0
            bass_phase = (bass_phase + db) % 1.0
            env = 1.0 - j / note_len
            m = 4.0 * abs(melody_phase - 0.5) - 1.0
            b = 1.0 if bass_phase < 0.5 else -1.0
            out[i] = int(m * env * 7000 + b * 2500)
            i += 1
    return out


# ---------------------------------------------------------------- data set

def GamePath(folder, file_name):
    return folder + "\\" + file_name


def BuildPlan():
    """Everything to write: a list of (kind, folder, file name, info dict)."""
    plan = []
    for folder, name, cells, per_row, rows, w, h in ParseSheets():
        plan.append(("sheet", folder, name + ".bmp", {
            "cells": cells, "per_row": per_row, "rows": rows, "cell_w": w, "cell_h": h,
            "width": per_row * w, "height": rows * h, "bits": 24,
            "style": SHEET_STYLES.get(name, "sprite")}))
    for member, name in enumerate(PORTRAIT_NAMES):
        plan.append(("picture", "title", name + ".bmp", {
            "width": PORTRAIT_SIZE[0], "height": PORTRAIT_SIZE[1], "bits": 24, "member": member}))
    for name, (w, h, style) in SINGLE_PICTURES.items():
        plan.append(("picture", "title", name + ".bmp", {"width": w, "height": h, "bits": 24, "style": style}))
    for slide in range(21):
        for k in range(3):
            plan.append(("picture", "title", "%s%d.bmp" % (chr(97 + slide), k), {
                "width": ENDING_CAPTION_SIZE[0], "height": ENDING_CAPTION_SIZE[1], "bits": 24,
                "style": "caption", "index": slide * 3 + k}))
    rooms = ParseRooms()
    near_stages = set(rooms) | set(ENDING_NEAR_STAGES)
    far_stages = set(rooms) | set(ENDING_FAR_STAGES)
    for stage in sorted(set(rooms) | near_stages | far_stages):
        room = rooms.get(stage, (640, 640, ""))
        lo, hi, exits = room
        if stage in rooms:
            plan.append(("map", "stage", StageName(stage) + ".bmp", {
                "width": MAP_W, "height": MAP_H, "bits": 24, "stage": stage, "room": room}))
        if stage in near_stages:
            w = max(hi, 640)
            if stage in ENDING_NEAR_STAGES:
                w = max(w, ENDING_NEAR_MIN_WIDTH)
            plan.append(("near", "back", "stage%s.bmp" % StageName(stage), {
                "width": w, "height": 480, "bits": 8, "stage": stage, "room": room}))
        if stage in far_stages:
            w = 640 + int(math.ceil(FarParallaxFactor(stage) * (hi - lo))) + 2
            if stage in ENDING_FAR_STAGES:
                w = max(w, ENDING_FAR_MIN_WIDTH)
            plan.append(("far", "back", "stage%shaik.bmp" % StageName(stage), {
                "width": w, "height": 480, "bits": 8, "stage": stage}))
    sounds = {}
    for member, n in enumerate(ATTACK_SOUND_BY_MEMBER):
        sounds.setdefault("attack%d" % n, []).append("attack[%d]" % member)
    for index, n in sorted(SHOT_SOUND_BY_INDEX.items()):
        sounds.setdefault("shot%d" % n, []).append("shot[%d]" % index)
    for index, name in enumerate(STAGE_SOUNDS):
        sounds.setdefault(name, []).append("stage[%d]" % index)
    for name in SINGLE_SOUNDS:
        sounds.setdefault(name, []).append("single")
    for name, handles in sounds.items():
        plan.append(("sound", "sddata", name + ".wav", {"handles": len(handles), "bits": 16}))
    for number in MUSIC_NUMBERS:
        plan.append(("music", "sddata", "bgm%02d.wav" % number, {"number": number, "bits": 16}))
    return plan


def Summary(plan):
    sheets = [p for p in plan if p[0] == "sheet"]
    return {
        "sheets": len(sheets),
        "cells": sum(p[3]["cells"] for p in sheets),
        # Pictures the start-up loads one by one: portraits, nakamani, oshimai, opening.
        "startup_pictures": len(PORTRAIT_NAMES) + 3,
        "sound_handles": sum(p[3].get("handles", 0) for p in plan if p[0] == "sound"),
        "rooms": sum(1 for p in plan if p[0] == "map"),
        "files": len(plan),
    }


def Generate(outdir):
    plan = BuildPlan()
    os.makedirs(outdir, exist_ok=True)
    for folder in ASSET_FOLDERS:
        path = os.path.join(outdir, folder)
        if os.path.isdir(path):
            shutil.rmtree(path)
        os.makedirs(path)
    os.makedirs(os.path.join(outdir, "file"), exist_ok=True)

    tiles = TilePatterns()
    far_rows = FarPeriodRows()
    grids = {}
    manifest = []
    for kind, folder, name, info in plan:
        path = os.path.join(outdir, folder, name)
        w, h = info.get("width"), info.get("height")
        if kind == "sheet":
            stem = name[:-4]
            rows = SheetRows(stem, info["cells"], info["per_row"], info["rows"], info["cell_w"],
                             info["cell_h"], info["style"])
            WriteBmp24(path, w, h, rows)
        elif kind == "picture":
            stem = name[:-4]
            if "member" in info:
                canvas = PortraitCanvas(info["member"], stem)
            elif info["style"] == "caption":
                canvas = CaptionCanvas(w, h, info.get("index", 0), stem)
            elif info["style"] == "logo":
                canvas = LogoCanvas(w, h)
            else:
                canvas = GradientCanvas(w, h, stem)
            WriteBmp24(path, w, h, canvas.Bytes())
        elif kind == "map":
            grid = BuildBlockMap(info["stage"], info["room"])
            grids[info["stage"]] = grid
            WriteBmp24(path, w, h, BlockMapRows(grid))
        elif kind == "near":
            stage = info["stage"]
            grid = grids.get(stage) or BuildBlockMap(stage, info["room"])
            rows = NearBackgroundRows(stage, grid, info["room"][2], w, tiles)
            WriteBmp8(path, w, h, NearPalette(stage), rows)
        elif kind == "far":
            WriteBmp8(path, w, h, FarPalette(info["stage"]), FarBackgroundRows(w, far_rows))
        elif kind == "sound":
            seed = HashOf(name)
            WriteWav(path, Tone(seed, 0.12 + (seed >> 16) % 5 * 0.05))
        elif kind == "music":
            WriteWav(path, MusicLoop(info["number"]))
        manifest.append(ManifestLine(kind, folder, name, info))
    summary = Summary(plan)
    with open(os.path.join(outdir, MANIFEST), "w", newline="\n") as f:
        f.write("# wivel placeholder data set: kind, game path, then key=value fields\n")
        f.write("# summary " + " ".join("%s=%d" % kv for kv in summary.items()) + "\n")
        for line in manifest:
            f.write(line + "\n")
    return summary


def ManifestLine(kind, folder, name, info):
    fields = ["%s=%s" % (k, v) for k, v in info.items() if k not in ("room",)]
    if "room" in info:
        lo, hi, exits = info["room"]
        fields.append("camera=%d-%d" % (lo, hi))
        fields.append("exits=%s" % (exits or "-"))
    return "%s %s %s" % (kind, GamePath(folder, name), " ".join(fields))


def Check(outdir):
    """Verify every file of the plan against the manifest and the file headers."""
    if not os.path.isdir(outdir):
        print("check: FAILED, no folder %s" % outdir, file=sys.stderr)
        return 1
    plan = BuildPlan()
    problems = []
    manifest_path = os.path.join(outdir, MANIFEST)
    listed = set()
    if not os.path.isfile(manifest_path):
        problems.append("missing manifest " + MANIFEST)
    else:
        with open(manifest_path) as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                listed.add(line.split()[1])
    for kind, folder, name, info in plan:
        game_path = GamePath(folder, name)
        if listed and game_path not in listed:
            problems.append("not in manifest: " + game_path)
        path = os.path.join(outdir, folder, name)
        if not os.path.isfile(path):
            problems.append("missing: " + game_path)
            continue
        if name.endswith(".bmp"):
            head = ReadBmpHeader(path)
            if head is None:
                problems.append("not a BMP: " + game_path)
                continue
            w, h, bits, size = head
            stride = (w * bits // 8 + 3) // 4 * 4
            want = (info["width"], info["height"], info["bits"])
            if (w, h, bits) != want:
                problems.append("%s is %dx%d %d-bit, expected %dx%d %d-bit" % ((game_path, w, h, bits) + want))
            elif size < stride * h + 54:
                problems.append("truncated: " + game_path)
        else:
            head = ReadWavHeader(path)
            if head is None or head[:3] != (1, SAMPLE_RATE, 16) or head[3] == 0:
                problems.append("bad WAV: " + game_path)
    for folder in ASSET_FOLDERS:
        expected = {name for _, f, name, _ in plan if f == folder}
        path = os.path.join(outdir, folder)
        if os.path.isdir(path):
            for extra in sorted(set(os.listdir(path)) - expected):
                problems.append("unexpected file: " + GamePath(folder, extra))
    if not os.path.isdir(os.path.join(outdir, "file")):
        problems.append("missing folder: file")
    summary = Summary(plan)
    for p in problems[:100]:
        print("check: " + p, file=sys.stderr)
    if len(problems) > 100:
        print("check: ... and %d more" % (len(problems) - 100), file=sys.stderr)
    print("check: %s, %s" % ("FAILED" if problems else "ok",
                             " ".join("%s=%d" % kv for kv in summary.items())))
    return 1 if problems else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        return Check(argv[2])
    if len(argv) != 2 or argv[1].startswith("-"):
        print("usage: make_demo_data.py OUTDIR | --check OUTDIR", file=sys.stderr)
        return 2
    summary = Generate(argv[1])
    print("demo data: " + " ".join("%s=%d" % kv for kv in summary.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
