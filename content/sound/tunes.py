"""The music: one piece for the menus, one for each land, and one for bosses."""
from kit.score import *

music("bgm_ui", Piece(
    62, MAJOR, 0.29, leads=(flute, reed), figure="15ac5a", bass="1--5--", drums="B.sk.s",
    verse=("14156451", "3-45-3 6-a6-4 5-31-3 2---.t 1-23-6 6-54-6 5-42-v 1----."),
    refrain=("63412645", "a-76-3 5-75-3 4-6a-6 5----3 4-56-4 3-6a-7 6-ab-a 7--5-.")))

music("bgm_battle_meadow", Piece(
    67, MAJOR, 0.255, leads=(flute, horn), picker=lute, figure="15351535", bass="1-.5t-1.", drums="B.SsBsS.",
    verse=("11451625", "1-135-3- 5-653--- 4-46a-6- 5-432--- 1-135-a- a-763-6- 6-542-4- 5-2-5-.."),
    refrain=("45364151", "a--a6-4- b--b7-5- 7-5-3-57 6-----67 a-6-4-6- 5-3-1-35 5-432-v- 1-----..")))

music("bgm_battle_forest", Piece(
    64, DORIAN, 0.27, leads=(flute, lute), figure="15a5c5a5", bass="1--1--t-", drums="B.sT.sk.",
    verse=("17141741", "1-35-43- 2-v2--4- 3-5a-75- 6---4--. 5-a7-53- 4-24-2v- 1-46-42- 1-----.."),
    refrain=("37413755", "7--5-35- 7--4-24- 6-a6-46- 5---3--. 5-7c-b7- b-74-7b- 7-5b-75- 5-----..")))

music("bgm_battle_marsh", Piece(
    57, MINOR, 0.26, leads=(reed, flute), picker=marimba, figure="a.ec.e", bass="1-.t-.", drums="B.kT.k",
    verse=("11416451", "1.13.5 5-43-. 4.46.a 5--3-. 6-a6-3 4-64-1 2-5v-2 1--..."),
    refrain=("67314755", "a--6-a b--7-4 5-7c-7 a--5-. 6-54-6 7-64-2 5-7b-7 5---..")))

music("bgm_battle_desert", Piece(
    62, DESERT, 0.265, leads=(reed, lute), picker=lute, figure="1.51a.5.", bass="1--1t-1-", drums="BksTB.ks",
    verse=("11214421", "1-2345-- 5-6543-- 4-32-46- 5---3-.. 4-56a-6- 6-546-4- 4-322-32 1-----.."),
    refrain=("41714721", "a--ba-6- 5--65-3- 4-7-4-2- 3-45--.. 6-a-b-a- 7-b-7-4- 6-54-32- 1-----..")))

music("bgm_battle_snow", Piece(
    66, MINOR, 0.28, leads=(celesta, flute), figure="15a5c5", bass="1---t-", drums="B.s.ss",
    verse=("16374165", "5-a-b- c--ba- 7-5-7- b---.. a-6-4- 5-3-5- 6-a-6- 5---.."),
    refrain=("67134671", "c-a-6- d-b-7- e--dc- c-7-5- 6-a-d- c--a6- 7-b-7- a---..")))

music("bgm_battle_ruins", Piece(
    60, MINOR, 0.29, leads=(horn, strings), pad=singers, figure="1.5ac.a5", bass="1--11-t-", drums="B..TB.S.",
    verse=("16451371", "1--15--- 6--53--- 4-564-1- 2---t--- 1--35--- 7--53-5- 4--32-v- 1-----.."),
    refrain=("41634655", "a--a6-4- 5---3-5- 6-a-c-a- 7---5--- 6--7a-6- a--bc-a- b---7--- 5-----..")))

music("bgm_battle_volcano", Piece(
    64, PHRYGIAN, 0.235, leads=(horn, reed), picker=lute, figure="11511a15", bass="1-.1-.1.", drums="B.TB.TSs",
    verse=("11216721", "1.11-35- 5-43-1-- 2.22-46- 5---3-.. 6-a6-36- 7-b7-47- 6-4-2-32 1-----.."),
    refrain=("44116722", "a--6-4-- 4-56-a-- 5--3-1-- 1-35-a-- c--a-6-- b--7-4-- 6-4-6-b- b---6-..")))

music("bgm_battle_boss", Piece(
    62, HARMONIC_MINOR, 0.205, leads=(horn, strings), picker=lute, pad=singers, figure="1a5a3a5a", bass="11.11.1t",
    drums="BsSBBsST",
    verse=("11651455", "1.1.5--4 3-231-t- 6.6.a--6 5-452-v- 1.1.5--a a-6-4-6- 7-5-7-b- 5---5-.."),
    refrain=("41654125", "a---d-c- c-ba5--- 6-a-c-a- b---7--- a-6-d-a- c-a-5-3- 4-6-b-6- 7-5-7-..")))
