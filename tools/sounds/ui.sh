# Menus and rewards: soft wood and bells, all in C major.

struck 0 0 0.09 sine 760/420
wood 0 -7 0.06 1250
burst 0 -20 0.015 4000
save click

wood 0 0 0.05 1700
save tick

bell 0 -3 0.14 G5
bell 0.06 0 0.45 C6
metal 0.06 -16 0.2 C7
save coin 15

for note in "0 C5" "0.07 E5" "0.14 G5" "0.21 C6"; do
    bell "${note% *}" -3 0.6 "${note#* }"
done
bell 0.3 0 1.1 E6
bell 0.3 -6 1.1 G5
whoosh 0.1 -20 0.6 4000 9000
save reward 45

struck 0 0 0.2 square 220:200 lowpass 700
struck 0.12 0 0.3 square 165:147 lowpass 600
save refuse

whoosh 0 -3 0.22 500 2400
struck 0.12 -4 0.14 sine 420/840
save window 10

horn 0 -2 0.13 G4
horn 0.13 -2 0.13 C5
horn 0.26 -2 0.13 E5
for note in C4 E4 C5 G5; do
    horn 0.42 -5 0.95 $note
done
struck 0.42 -2 0.4 sine 130/50
bell 0.42 -7 1.2 C6
bell 0.56 -10 1 E6
bell 0.7 -12 1 G6
save victory 45

horn 0 -2 0.26 E4
horn 0.26 -2 0.26 D4
horn 0.52 -2 0.26 B3
for note in A2 E3 A3 C4; do
    horn 0.8 -5 0.9 $note
done
struck 0.8 -3 0.5 sine 100/40
save defeat 40
