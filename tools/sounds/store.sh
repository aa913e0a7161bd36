# The store, the roulette, and the last words of the heroes that are for sale.

wood 0 -3 0.08 700
bell 0.05 -4 0.25 E6
bell 0.13 -3 0.5 A6
metal 0.13 -14 0.4 3100
save purchase 30

whoosh 0 -2 0.16 900 3600
metal 0.08 -6 0.35 1760
save equip 20

whoosh 0 0 0.6 400 3500
for note in "0 C5" "0.07 E5" "0.14 G5" "0.21 C6"; do
    wood "${note% *}" -5 0.15 "${note#* }"
done
save spin 20

for note in "0 G4" "0.11 C5" "0.22 E5"; do
    horn "${note% *}" -3 0.14 "${note#* }"
done
horn 0.33 0 0.7 G5
bell 0.33 -5 0.9 C6
bell 0.45 -9 0.8 G6
save unlock 45

struck 0 -2 0.2 sine 170/45
swell 0 -1 0.16 sawtooth 620:900 lowpass 2200
swell 0.19 -1 0.4 sawtooth 820:330 lowpass 1800 tremolo 24 60
save hero-death-squawk 25

struck 0 -3 0.25 sine 170/45
for clank in "0 520" "0.13 390" "0.3 610" "0.41 450" "0.49 700"; do
    metal "${clank% *}" -2 0.3 "${clank#* }"
    burst "${clank% *}" -8 0.04 2500
done
save hero-death-clatter 30

burst 0 -4 0.1 3000
struck 0 -3 0.07 square 1320 lowpass 3000
struck 0.09 -3 0.07 square 990 lowpass 3000
swell 0.15 0 0.8 square 660:50 lowpass 1600 tremolo 22 70
save hero-death-robot 25
