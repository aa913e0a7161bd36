# The hero and the blade: air and bright steel.

for take in "1 900 4200" "2 1100 5000"; do
    read -r number from to <<<"$take"
    whoosh 0 0 0.24 "$from" "$to"
    metal 0.03 -19 0.3 $((from * 2))
    save "blade-throw-$number" 10
done

for take in "1 1480" "2 1660" "3 1320"; do
    read -r number pitch <<<"$take"
    metal 0 -2 0.32 "$pitch"
    burst 0 -3 0.04 3500
    struck 0 -5 0.08 sine 260/120
    save "blade-hit-$number" 20
done

swell 0 -5 0.12 sine 300/1900
whoosh 0 -6 0.14 1200 6000
bell 0.08 -4 0.35 E6
bell 0.11 -8 0.35 B6
struck 0.08 -4 0.12 sine 220/80
save teleport 35

struck 0 0 0.3 sine 170/45
burst 0 -4 0.12 1200
struck 0.04 -5 0.9 triangle 620:70 tremolo 18 50
save hero-death 35

struck 0 -4 0.25 sine 170/45
whoosh 0 -8 0.7 3000 500
for note in "0 A5" "0.1 E5" "0.2 C5" "0.3 A4"; do
    bell "${note% *}" -4 0.7 "${note#* }"
done
save hero-death-spirit 60

for take in "1 150" "2 175"; do
    read -r number pitch <<<"$take"
    struck 0 0 0.08 sine "$pitch/70"
    burst 0.004 -6 0.07 $((pitch * 6))
    save "footstep-$number"
done
