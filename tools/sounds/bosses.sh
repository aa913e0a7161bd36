# What the two-legged bosses share, and their spells.

struck 0 0 0.3 sine 170/60
wood 0 -2 0.14 240
burst 0 -7 0.12 1400
save boss-hit 12

struck 0 0 0.9 sine 120/35
swell 0.05 -4 1.1 sawtooth 150:45 lowpass 600 tremolo 14 60
for shard in 0 1 2 3 4; do
    wood "$(calc "0.08 + 0.13 * $shard")" $((-3 - 2 * shard)) 0.12 $((520 - 60 * shard))
done
save boss-death 30

swell 0 0 0.35 sine 260/780 tremolo 28 50
metal 0.25 -8 0.3 1170
save sphere-conjure 20

whoosh 0 0 1.3 900 300
swell 0 -3 1.3 sawtooth 95:60 lowpass 350 tremolo 26 70
save fireball-dash 12

whoosh 0 0 0.7 300 1800
metal 0 -9 0.5 1980
save sword-ignite 15
