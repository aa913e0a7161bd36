# Brennix's owl, and the snake.

swell 0 0 0.22 sawtooth 1250:900 lowpass 2600 tremolo 40 60
wood 0 -3 0.1 300
save owl-hit 12

swell 0 0 0.9 sawtooth 1400:420 lowpass 2400 tremolo 24 70
whoosh 0.3 -6 0.6 1400 400
save owl-death 25

swell 0 0 0.9 sine 1700/600
save bomb-fall

whoosh 0 0 1.1 3000 6000
swell 0 -8 1.1 sawtooth 55:110 lowpass 400 tremolo 18 60
save snake-hiss 15

whoosh 0 0 0.45 1800 350
struck 0 -3 0.3 sine 160/60
save snake-spit 15

burst 0 -2 0.3 4500
struck 0 0 0.35 sawtooth 210:90 lowpass 900 tremolo 30 60
save snake-hit 12

swell 0 0 1.3 sawtooth 190:40 lowpass 800 tremolo 20 70
for coil in 1 2 3 4 5 6 7 8 9; do
    wood "$(calc "0.1 * $coil")" -4 0.1 $((260 + 40 * coil))
done
save snake-death 25
