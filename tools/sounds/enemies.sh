# The sentinels, their traps and the props: fired clay, stone and wood.

# shards AT GAIN PITCH: pieces that scatter and settle.
shards() {
    local piece=0 ratio at
    for ratio in 1 1.42 0.83 1.7 1.18 2.05; do
        at=$(calc "$1 + 0.03 * $piece ^ 1.35")
        wood "$at" "$(calc "$2 - 2.5 * $piece")" 0.09 "$(hertz "$3" $ratio)"
        burst "$at" "$(calc "$2 - 5 - 2.5 * $piece")" 0.05 "$(calc "$3 * $ratio * 2")"
        piece=$((piece + 1))
    done
}

whoosh 0 0 0.3 350 1500
swell 0 -7 0.2 sawtooth 130:85 lowpass 500
save enemy-attack 10

for take in "1 520" "2 610"; do
    read -r number pitch <<<"$take"
    burst 0 -2 0.09 2600
    wood 0 -2 0.14 "$pitch"
    struck 0 0 0.18 sine 210/60
    save "enemy-hit-$number" 12

    struck 0 -2 0.35 sine 140/45
    burst 0.02 -6 0.3 1400
    shards 0.04 -2 $((pitch * 2))
    save "enemy-death-$number" 25
done

metal 0 0 0.7 640
metal 0 -7 0.5 905
burst 0 -4 0.04 3000
save shield-hit 25

struck 0 -2 0.2 sine 240/620
whoosh 0 0 0.22 600 2200
save projectile-launch 10

burst 0 0 0.16 1500
struck 0 -1 0.16 sine 300/80
save projectile-hit 12

layer 0 0 synth 0.55 brownnoise lowpass 420 tremolo 14 70 fade h 0.03 0.55 0.06
for at in 0.04 0.17 0.29 0.42; do
    wood $at -11 0.07 310
done
save rolling

for notch in 0 1 2 3 4; do
    wood "$(calc "0.07 * $notch")" $((notch - 5)) 0.05 $((520 + 70 * notch))
done
save trap-prepare 10

struck 0 0 0.2 sine 190/70
struck 0 -6 0.25 pluck 147
whoosh 0.01 -4 0.18 2400 900
save trap-shot 15

swell 0 0 0.6 brownnoise '' bandpass 260 1q tremolo 27 60
wood 0.5 -2 0.2 170
save trap-move 15

struck 0 -1 0.2 sine 160/60
burst 0 -2 0.16 900
shards 0 0 330
save crate-break 15

struck 0 0 0.9 sine 110/28
struck 0 0 1.3 brownnoise '' lowpass 900
burst 0 -5 0.3 1800
shards 0.12 -14 500
save explosion 35

burst 0 0 0.05 4200
struck 0.01 -3 0.35 pluck 196
save rope-cut 12
